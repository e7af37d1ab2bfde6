#pragma once
// A named pipe in the place of a data file, for tests that no reader waits on
// one (POSIX only). Opening a pipe for reading waits until something opens it
// for writing; should a reader wait all the same, the pipe lets it go after a
// while (it opens and closes its writing end, which gives the reader an end of
// file) and says so, so that the test fails instead of hanging.

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace testsupport {

class NamedPipe {
 public:
  explicit NamedPipe(std::string path, std::chrono::seconds patience = std::chrono::seconds(30))
      : path_(std::move(path)), made_(::mkfifo(path_.c_str(), 0644) == 0) {
    if (made_) watcher_ = std::thread([this, patience] { watch(patience); });
  }

  ~NamedPipe() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    woken_.notify_all();
    if (watcher_.joinable()) watcher_.join();
    if (made_) ::unlink(path_.c_str());
  }

  NamedPipe(const NamedPipe&) = delete;
  NamedPipe& operator=(const NamedPipe&) = delete;

  bool made() const { return made_; }

  // True when a reader still had the pipe open once the patience ran out.
  bool heldAReader() {
    std::lock_guard<std::mutex> lock(mutex_);
    return heldAReader_;
  }

 private:
  void watch(std::chrono::seconds patience) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (woken_.wait_for(lock, patience, [this] { return done_; })) return;
    while (!done_) {
      // Succeeds only while a reader has the pipe open; closing it ends the reader's wait.
      const int writer = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
      if (writer >= 0) {
        heldAReader_ = true;
        ::close(writer);
      }
      woken_.wait_for(lock, std::chrono::milliseconds(10), [this] { return done_; });
    }
  }

  const std::string path_;
  const bool made_;
  std::mutex mutex_;
  std::condition_variable woken_;
  bool done_ = false;
  bool heldAReader_ = false;
  std::thread watcher_;
};

}  // namespace testsupport
#endif
