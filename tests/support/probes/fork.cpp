// Forks a child and waits for it to end: whether an emulator can run the tests that fork.
#include <sys/wait.h>
#include <unistd.h>

int main() {
  const pid_t nChild = fork();
  if (nChild == 0) _exit(0);
  int nStatus = 0;
  const bool bEnded = nChild > 0 && waitpid(nChild, &nStatus, 0) == nChild;
  return bEnded && WIFEXITED(nStatus) && WEXITSTATUS(nStatus) == 0 ? 0 : 1;
}
