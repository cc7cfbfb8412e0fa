// The floor for the demo's cost: a program that only writes the demo's 21
// lines, one printf each.

#include <cstdio>

int main() {
  std::printf("Lista inicial\n");
  std::printf("l:[0 1 2 3 4 ]\n");
  std::printf("Remover o elemento 3\n");
  std::printf("l:[0 1 2 4 ]\n");
  std::printf("Remover o elemento 1\n");
  std::printf("l:[0 2 4 ]\n");
  std::printf("Remover o elemento 2\n");
  std::printf("l:[0 4 ]\n");
  std::printf("Remover o elemento 0\n");
  std::printf("l:[4 ]\n");
  std::printf("l:[5 4 3 2 1 ]\n");
  std::printf("Elemento 5 removido\n");
  std::printf("l:[4 3 2 1 ]\n");
  std::printf("Elemento 4 removido\n");
  std::printf("l:[3 2 1 ]\n");
  std::printf("Elemento 3 removido\n");
  std::printf("l:[2 1 ]\n");
  std::printf("Elemento 2 removido\n");
  std::printf("l:[1 ]\n");
  std::printf("Elemento 1 removido\n");
  std::printf("l:[]\n");
  return 0;
}
