// Starts a thread and waits for it: whether an emulator can run the tests that start threads.
#include <thread>

int main() {
  std::thread([] {}).join();
  return 0;
}
