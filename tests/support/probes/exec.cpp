// Executes itself again, as a death test in the "threadsafe" style does: whether an emulator can
// run such tests.
#include <unistd.h>

int main(int argc, char* argv[]) {
  if (argc > 1) return 0;
  char again[] = "again";
  char* const arguments[] = {argv[0], again, nullptr};
  execv(argv[0], arguments);
  return 1;
}
