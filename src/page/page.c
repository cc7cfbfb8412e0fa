/* The page's program, listas.html: its script (page.js) calls the
   library's functions, which the link exports; main has nothing to do. */
int main(void) { return 0; }
