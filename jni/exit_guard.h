// Keeps the library's static objects alive for the length of a call. Daemon threads go on running
// while their process exits, so the exit waits for the calls that are under way before it destroys
// anything, and later calls are turned away. Any thread may hold one.
//
// Nothing may call into Java while it is held: an exiting JVM never returns from that.
#pragma once

class ExitGuard {
 public:
  ExitGuard();
  ~ExitGuard();
  ExitGuard(const ExitGuard&) = delete;
  ExitGuard& operator=(const ExitGuard&) = delete;

  // If so, the caller must not touch the library.
  bool CameTooLate() const { return m_bTooLate; }

 private:
  bool m_bTooLate;
};
