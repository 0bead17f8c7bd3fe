// A computer seat that scores its own finish: caught by its call.
void elkontrol() {
  puandus(1, 4);
}
