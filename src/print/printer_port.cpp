/*
 * Carries the bytes of a job to a path or to the input of a shell command, without waiting
 * endlessly for one that takes nothing. Open chooses by the kind of target, Write sends, and Close
 * drains the pipe, closes it, then draws the PDF or waits for the command, and returns one result.
 * Waits go in short steps so that the attendant is polled in between. They share cancelled_ and
 * giveUpAt_: once giveUpAt_ is set it replaces the patience as the limit, and it holds until Close
 * or the next Open resets it.
 */
#include "print/printer_port.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <utility>

#include "printers/printer_selection.h"
#include "util/io_error.h"
#include "util/system_names.h"

namespace {

// The longest the port waits at a time before it polls the attendant again.
constexpr std::chrono::milliseconds kWaitStep{20};

// ENXIO is what a non-blocking open for writing gives on a FIFO that nobody reads.
bool IsNotReady(int errnoValue) {
  return errnoValue == EAGAIN || errnoValue == EWOULDBLOCK || errnoValue == EBUSY || errnoValue == ENXIO;
}

// A write to a command that has gone away must fail with EPIPE, not end the program: SIGPIPE is
// held back during the write and a pending one is taken off again.
class TPipeSignalGuard {
 public:
  // A SIGPIPE that was pending before the write is not ours, so it is noted and left for the
  // program.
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
      // The zero timeout takes a pending signal without waiting. This has to come before the old
      // mask returns, or the signal would be delivered then.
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

// Waits for `fd` to be ready for `events` (fd -1: only lets the time pass) for one step, and not
// beyond `until`; true when it is ready.
bool PollStep(int fd, short events, std::chrono::steady_clock::time_point until) {
  // A limit already passed gives a negative time, which the clamp turns into a poll that returns
  // at once.
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
  const auto step = std::clamp(left, std::chrono::milliseconds(0), kWaitStep);
  pollfd entry{fd, events, 0};
  int ready;
  do {
    ready = ::poll(&entry, fd >= 0 ? 1 : 0, static_cast<int>(step.count()));
  } while (ready < 0 && errno == EINTR);
  return ready > 0;
}

// Bytes written to a pipe that its reader has not taken yet.
int Queued(int fd) {
  // A failed query counts as an empty pipe, which ends Drain.
  int count = 0;
  return ::ioctl(fd, FIONREAD, &count) == 0 ? count : 0;
}

}  // namespace

// An unset and an empty variable both give the default file; "|lpr" gives a command named "lpr".
TPrinterTarget PrinterTargetOf(const char* variable) {
  const std::string_view value = variable == nullptr ? std::string_view() : std::string_view(variable);
  if (value.empty()) return {TPrinterTarget::TKind::File, std::string(kDefaultPrinterFile)};
  if (value.front() == '|') return {TPrinterTarget::TKind::Command, NameFromSystem(value.substr(1))};
  return {TPrinterTarget::TKind::File, NameFromSystem(value)};
}

TPrinterTarget PrinterTargetFromEnvironment() {
  return PrinterTargetOf(std::getenv(std::string(kPrinterTargetVariable).c_str()));
}

TPrinterPort::TPrinterPort(TPrinterTarget target, TPrinterAttendant* attendant, std::chrono::milliseconds patience,
                           std::chrono::milliseconds grace)
    : target_(std::move(target)), attendant_(attendant), patience_(patience), grace_(grace) {}

// A port destroyed while open goes through the whole of Close, waits included; only the result is
// dropped.
TPrinterPort::~TPrinterPort() { static_cast<void>(Close()); }

bool TPrinterPort::RetryAfter(int errnoValue) {
  return IsNotReady(errnoValue) && attendant_ != nullptr && attendant_->RetryNotReady();
}

void TPrinterPort::NoteCancel() {
  // Asked on every wait, also after a Cancel: asking is what keeps the program running.
  if (attendant_ == nullptr || !attendant_->Cancelled() || cancelled_) return;
  // A cancel does not stop a wait at once: it starts the grace period, and the wait fails when
  // that runs out.
  cancelled_ = true;
  GiveUp();
}

void TPrinterPort::GiveUp() {
  // Only the first call sets the time, so later failures cannot push it back.
  if (!giveUpAt_) giveUpAt_ = TClock::now() + grace_;
}

// Once the port is giving up, each sign of progress renews the full grace, so a slow reader that
// still takes data is not cut off. Before that it does nothing.
void TPrinterPort::NoteProgress() {
  if (giveUpAt_) giveUpAt_ = TClock::now() + grace_;
}

TPrinterPort::TClock::time_point TPrinterPort::WaitLimit(TClock::time_point busySince) const {
  return giveUpAt_ ? *giveUpAt_ : busySince + patience_;
}

// Decides after each step whether the wait goes on. Past the patience the attendant is asked, and
// a retry starts the patience afresh; a refusal, or having no attendant, starts the grace period,
// so that the waits in Close are short. Past the grace there is no more asking.
std::int16_t TPrinterPort::KeepWaiting(TClock::time_point& busySince) {
  if (TClock::now() < WaitLimit(busySince)) return ioOk;
  if (giveUpAt_) return cancelled_ ? ioPrintCancelled : ioDeviceWriteFault;
  if (attendant_ != nullptr && attendant_->RetryNotReady()) {
    busySince = TClock::now();
    return ioOk;
  }
  GiveUp();
  return ioPrinterNotReady;
}

std::int16_t TPrinterPort::WaitWritable() {
  for (TClock::time_point busySince = TClock::now();;) {
    NoteCancel();
    if (PollStep(fd_, POLLOUT, WaitLimit(busySince))) return ioOk;  // or broken: the next write tells which
    if (const std::int16_t waited = KeepWaiting(busySince); waited != ioOk) return waited;
  }
}

std::int16_t TPrinterPort::Open() {
  if (fd_ >= 0) return ioOk;
  cancelled_ = false;
  giveUpAt_.reset();
  // Start sets fd_ only when it succeeds, so after a failure the port still counts as closed.
  return target_.kind == TPrinterTarget::TKind::Command ? command_.Start(target_.name, fd_) : OpenPath();
}

std::int16_t TPrinterPort::OpenPath() {
  for (;;) {
    const std::string path = IsPdfTarget(target_.name) ? PdfSideFile(target_.name) : target_.name;
    // O_APPEND keeps the earlier jobs in the file, and O_NONBLOCK keeps the open from hanging on a
    // FIFO without a reader.
    fd_ = ::open(NameToSystem(path).c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd_ >= 0) {
      // The end of the file is where this job begins. A target that cannot seek gives -1, which
      // Close raises to 0.
      jobStart_ = ::lseek(fd_, 0, SEEK_END);
      return ioOk;
    }
    const int error = errno;
    if (error == EINTR) continue;
    if (RetryAfter(error)) continue;
    return IsNotReady(error) ? ioPrinterNotReady : IoErrorCode(error, TIoAction::Create);
  }
}

std::int16_t TPrinterPort::Write(std::string_view bytes) {
  if (fd_ < 0) return ioFileNotAssigned;
  TPipeSignalGuard guard;
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
      NoteProgress();
      continue;
    }
    // A write that takes nothing and reports nothing is treated as an error, so the loop cannot
    // spin on it.
    const int error = written == 0 ? EIO : errno;
    if (error == EINTR) continue;
    if (error == EAGAIN || error == EWOULDBLOCK) {
      if (const std::int16_t waited = WaitWritable(); waited != ioOk) return waited;
      continue;
    }
    // A full pipe was dealt with above, so of the not-ready errors only EBUSY and ENXIO can lead
    // to a question here.
    if (RetryAfter(error)) continue;
    GiveUp();
    if (IsNotReady(error)) return ioPrinterNotReady;
    return error == ENOSPC || error == EDQUOT || error == EFBIG ? IoErrorCode(error, TIoAction::Write)
                                                                : ioDeviceWriteFault;
  }
  return ioOk;
}

// Waits until the command has read what is in the pipe, or has ended and will read no more. The
// patience counts from the last time the queue shrank, so a long job may take longer than that in
// total.
std::int16_t TPrinterPort::Drain() {
  TClock::time_point busySince = TClock::now();
  for (int queued = Queued(fd_); queued > 0 && !command_.Ended();) {
    NoteCancel();
    // Waits on no descriptor, because a pipe can be writable long before it is empty.
    PollStep(-1, 0, WaitLimit(busySince));
    if (const int left = Queued(fd_); left < queued) {
      queued = left;
      busySince = TClock::now();
      NoteProgress();
    } else if (const std::int16_t waited = KeepWaiting(busySince); waited != ioOk) {
      return waited;
    }
  }
  return ioOk;
}

// Without a give-up time there is no limit here: a command that has its whole input may work as
// long as it needs.
std::int16_t TPrinterPort::FinishCommand() {
  while (!command_.Ended()) {
    if (giveUpAt_ && TClock::now() >= *giveUpAt_) {
      command_.End(grace_);
      break;
    }
    NoteCancel();
    PollStep(-1, 0, giveUpAt_.value_or(TClock::now() + kWaitStep));
  }
  return command_.TakeResult();
}

std::int16_t TPrinterPort::Close() {
  std::int16_t result = ioOk;
  if (fd_ >= 0) {
    if (command_.Started()) {
      result = Drain();
      // The registered group holds this descriptor too, so it is told before the number is closed
      // and can be used again.
      command_.InputClosing();
    }
    if (::close(fd_) != 0 && errno != EINTR && result == ioOk) result = IoErrorCode(errno, TIoAction::Write);
    fd_ = -1;
    // The drawer reads the side file, so it runs only after that file was closed without an error.
    if (result == ioOk && drawPdf_ != nullptr && target_.kind == TPrinterTarget::TKind::File &&
        IsPdfTarget(target_.name)) {
      result = drawPdf_(PdfSideFile(target_.name), static_cast<std::uint64_t>(std::max<off_t>(jobStart_, 0)),
                        target_.name, PrinterFilePath(kSelectedPrinterFile));
    }
  }
  // Waits only after the pipe is closed, since a command that reads to the end of its input cannot
  // finish earlier.
  if (command_.Started()) {
    const std::int16_t finished = FinishCommand();
    if (result == ioOk) result = finished;
  }
  // A cancel outranks any other result, such as the failure of the command it ended.
  if (cancelled_) result = ioPrintCancelled;
  cancelled_ = false;
  giveUpAt_.reset();
  return result;
}
