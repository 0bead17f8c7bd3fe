// Names in comments and texts end nothing: bitir(m) and puandus(4, 4, "") here are not calls.
/* nor is bitir() in a block comment */
const char* metin = "puandus(4, 4) bitir()";
int bitirme = 0;  // a longer name is another name
