// The version: the headers' macros agree with one another, the test of a
// minimum release compares each number in turn, and the library loaded
// gives the headers' version.

#include <listas/versao.h>

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Versao, TheStringIsTheThreeNumbers) {
  EXPECT_EQ(std::string(LISTAS_VERSAO),
            std::to_string(LISTAS_VERSAO_MAIOR) + "." +
                std::to_string(LISTAS_VERSAO_MENOR) + "." +
                std::to_string(LISTAS_VERSAO_REVISAO));
}

TEST(Versao, TheLibraryLoadedIsTheHeadersRelease) {
  EXPECT_STREQ(listas_versao(), LISTAS_VERSAO);
  EXPECT_EQ(listas_versao(), listas_versao()); // one static string
}

// An integer constant expression: usable by #if and as a constant.
static_assert(LISTAS_VERSAO_MINIMA(LISTAS_VERSAO_MAIOR, LISTAS_VERSAO_MENOR,
                                   LISTAS_VERSAO_REVISAO),
              "the headers are at least their own release");
#if !LISTAS_VERSAO_MINIMA(2, 4, 0)
#error "LISTAS_VERSAO_MINIMA(2, 4, 0) is false in #if"
#endif

TEST(Versao, MinimaComparesMajorThenMinorThenRevision) {
  const int maior = LISTAS_VERSAO_MAIOR;
  const int menor = LISTAS_VERSAO_MENOR;
  const int revisao = LISTAS_VERSAO_REVISAO;
  struct Case {
    int maior, menor, revisao;
    bool at_least;
  };
  const Case cases[] = {
      {maior, menor, revisao, true},          // this release
      {maior, menor, revisao + 1, false},     // a later revision
      {maior, menor + 1, 0, false},           // a later minor
      {maior + 1, 0, 0, false},               // a later major
      {maior, menor, revisao - 1, true},      // an earlier revision
      {maior, menor - 1, revisao + 99, true}, // an earlier minor, any revision
      {maior - 1, menor + 99, 99, true},      // an earlier major, any minor
      {maior, menor + 1, revisao - 1, false}, // a later minor, an earlier rev
  };
  for (const Case &c : cases) {
    EXPECT_EQ(LISTAS_VERSAO_MINIMA(c.maior, c.menor, c.revisao) != 0,
              c.at_least)
        << c.maior << "." << c.menor << "." << c.revisao;
  }
}

} // namespace
