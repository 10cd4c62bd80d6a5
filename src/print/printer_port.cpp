#include "print/printer_port.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <utility>

#include "platform/system_names.h"
#include "printers/printer_selection.h"
#include "render/pdf_target.h"
#include "util/io_error.h"

extern char** environ;

namespace {

bool IsNotReady(int errnoValue) {
  return errnoValue == EAGAIN || errnoValue == EWOULDBLOCK || errnoValue == EBUSY || errnoValue == ENXIO;
}

// A write to a command that has gone away must fail with EPIPE, not end the program: SIGPIPE is
// held back during the write and a pending one is taken off again.
class TPipeSignalGuard {
 public:
  TPipeSignalGuard() {
    sigemptyset(&pipeSet_);
    sigaddset(&pipeSet_, SIGPIPE);
    sigset_t pending;
    sigemptyset(&pending);
    wasPending_ = sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipeSet_, &oldSet_);
  }
  ~TPipeSignalGuard() {
    if (!wasPending_) {
      const timespec none{};
      while (sigtimedwait(&pipeSet_, nullptr, &none) == SIGPIPE) {
      }
    }
    pthread_sigmask(SIG_SETMASK, &oldSet_, nullptr);
  }
  TPipeSignalGuard(const TPipeSignalGuard&) = delete;
  TPipeSignalGuard& operator=(const TPipeSignalGuard&) = delete;

 private:
  sigset_t pipeSet_{};
  sigset_t oldSet_{};
  bool wasPending_ = false;
};

}  // namespace

TPrinterTarget PrinterTargetOf(const char* variable) {
  const std::string_view value = variable == nullptr ? std::string_view() : std::string_view(variable);
  if (value.empty()) return {TPrinterTarget::TKind::File, std::string(kDefaultPrinterFile)};
  if (value.front() == '|') return {TPrinterTarget::TKind::Command, platform::NameFromSystem(value.substr(1))};
  return {TPrinterTarget::TKind::File, platform::NameFromSystem(value)};
}

TPrinterTarget PrinterTargetFromEnvironment() {
  return PrinterTargetOf(std::getenv(std::string(kPrinterTargetVariable).c_str()));
}

TPrinterPort::TPrinterPort(TPrinterTarget target, TNotReadyPrompt* prompt, std::chrono::milliseconds patience)
    : target_(std::move(target)), prompt_(prompt), patience_(patience) {}

TPrinterPort::~TPrinterPort() { static_cast<void>(Close()); }

bool TPrinterPort::RetryAfter(int errnoValue) {
  return IsNotReady(errnoValue) && prompt_ != nullptr && prompt_->RetryNotReady();
}

bool TPrinterPort::WaitWritable() const {
  pollfd entry{fd_, POLLOUT, 0};
  int ready;
  do {
    ready = ::poll(&entry, 1, static_cast<int>(patience_.count()));
  } while (ready < 0 && errno == EINTR);
  return ready > 0;  // writable, or broken: the next write tells which
}

std::int16_t TPrinterPort::Open() {
  if (fd_ >= 0) return ioOk;
  return target_.kind == TPrinterTarget::TKind::Command ? StartCommand() : OpenPath();
}

std::int16_t TPrinterPort::OpenPath() {
  for (;;) {
    const std::string path = IsPdfTarget(target_.name) ? PdfSideFile(target_.name) : target_.name;
    fd_ = ::open(platform::NameToSystem(path).c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd_ >= 0) {
      jobStart_ = ::lseek(fd_, 0, SEEK_END);
      return ioOk;
    }
    const int error = errno;
    if (error == EINTR) continue;
    if (RetryAfter(error)) continue;
    return IsNotReady(error) ? ioPrinterNotReady : IoErrorCode(error, TIoAction::Create);
  }
}

std::int16_t TPrinterPort::StartCommand() {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return IoErrorCode(errno, TIoAction::Open);
  // Our end does not block, so that a command that stops reading counts as not ready.
  ::fcntl(ends[1], F_SETFL, O_NONBLOCK);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The command reads the job on its standard input; what it prints would spoil the screen.
  posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  std::string shell = "/bin/sh";
  std::string dashC = "-c";
  std::string command = platform::NameToSystem(target_.name);
  char* argv[] = {shell.data(), dashC.data(), command.data(), nullptr};
  const int spawned = ::posix_spawn(&child_, "/bin/sh", &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(ends[0]);
  if (spawned != 0) {
    ::close(ends[1]);
    child_ = -1;
    return ioDeviceWriteFault;
  }
  fd_ = ends[1];
  return ioOk;
}

std::int16_t TPrinterPort::Write(std::string_view bytes) {
  if (fd_ < 0) return ioFileNotAssigned;
  TPipeSignalGuard guard;
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
      continue;
    }
    const int error = written == 0 ? EIO : errno;
    if (error == EINTR) continue;
    if ((error == EAGAIN || error == EWOULDBLOCK) && WaitWritable()) continue;
    if (RetryAfter(error)) continue;
    if (IsNotReady(error)) return ioPrinterNotReady;
    return error == ENOSPC || error == EDQUOT || error == EFBIG ? IoErrorCode(error, TIoAction::Write)
                                                                 : ioDeviceWriteFault;
  }
  return ioOk;
}

std::int16_t TPrinterPort::FinishCommand() {
  int status = 0;
  pid_t waited;
  do {
    waited = ::waitpid(child_, &status, 0);
  } while (waited < 0 && errno == EINTR);
  child_ = -1;
  if (waited < 0) return ioDeviceWriteFault;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? ioOk : ioDeviceWriteFault;
}

std::int16_t TPrinterPort::Close() {
  std::int16_t result = ioOk;
  if (fd_ >= 0) {
    if (::close(fd_) != 0 && errno != EINTR) result = IoErrorCode(errno, TIoAction::Write);
    fd_ = -1;
    if (result == ioOk && target_.kind == TPrinterTarget::TKind::File && IsPdfTarget(target_.name)) {
      result = RenderPdfJob(PdfSideFile(target_.name), static_cast<std::uint64_t>(std::max<off_t>(jobStart_, 0)),
                            target_.name, PrinterFilePath(kSelectedPrinterFile));
    }
  }
  if (child_ > 0) {
    const std::int16_t finished = FinishCommand();
    if (result == ioOk) result = finished;
  }
  return result;
}
