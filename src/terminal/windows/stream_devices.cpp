// The devices of redirected standard input and output on Windows (stream_devices.h).
#include "terminal/windows/stream_devices.h"

#include <memory>
#include <vector>

#include "terminal/windows/ctrl_events.h"
#include "terminal/windows/handle_io.h"

namespace torvex {

struct StreamKeys::Shared {
    SRWLOCK lock{}; // all zero: SRWLOCK_INIT
    std::vector<std::uint8_t> bytes;
    bool ended = false;
    IoFailure failure;
};

namespace {

class Hold {
public:
    explicit Hold(SRWLOCK& lock) : lock_(lock) { AcquireSRWLockExclusive(&lock_); }
    ~Hold() { ReleaseSRWLockExclusive(&lock_); }
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

private:
    SRWLOCK& lock_;
};

struct ReaderStart {
    HANDLE in;
    std::shared_ptr<StreamKeys::Shared> shared;
};

// Reads the input to its end. It blocks in ReadFile, which nothing can wake portably, so it runs apart
// and is left to the end of the process; what it shares lives as long as it does. It is a thread of
// the system's own that uses nothing of the C++ threads library, and it never ends: the process may end
// at any moment (when the reader of its output goes away, within a few milliseconds of the start), and
// that library's bookkeeping of a thread starting or ending just then left the end of the process
// spinning for ever on a lock the thread held (one run in about fifteen under wine).
DWORD WINAPI read_input(LPVOID start_param) {
    const std::unique_ptr<ReaderStart> start(static_cast<ReaderStart*>(start_param));
    HANDLE in = start->in;
    StreamKeys::Shared* shared = start->shared.get();
    std::vector<std::uint8_t> buf(4096);
    for (;;) {
        DWORD got = 0;
        const BOOL ok = ReadFile(in, buf.data(), static_cast<DWORD>(buf.size()), &got, nullptr);
        const DWORD error = ok ? 0 : GetLastError();
        // A pipe whose writer has closed it ends as a file does; any other error is a failed read.
        const bool ended = !ok || got == 0;
        {
            const Hold hold(shared->lock);
            if (ended) shared->ended = true;
            else shared->bytes.insert(shared->bytes.end(), buf.begin(), buf.begin() + got);
            if (!ok && error != ERROR_BROKEN_PIPE && error != ERROR_HANDLE_EOF)
                shared->failure = {IoFailure::Kind::Error, errno_of(error)};
        }
        SetEvent(wake_event());
        if (ended) Sleep(INFINITE);
    }
}

bool stream_break() {
    // Keys from a stream: Ctrl+C on the console is the interrupt, as SIGINT is elsewhere.
    const bool c = take_ctrl_c();
    const bool b = take_break();
    return c || b;
}

} // namespace

StreamKeys::StreamKeys(HANDLE in, bool typed_lines)
    : shared_(std::make_shared<Shared>()), in_(in), typed_lines_(typed_lines) {
    if (is_absent(in) || typed_lines) {
        shared_->ended = is_absent(in);
        return;
    }
    auto start = std::make_unique<ReaderStart>(ReaderStart{in, shared_});
    HANDLE reader = CreateThread(nullptr, 0, read_input, start.get(), 0, nullptr);
    if (reader == nullptr) {
        shared_->ended = true;
        shared_->failure = {IoFailure::Kind::Error, errno_of(GetLastError())};
        return;
    }
    (void)start.release(); // the reader's own now
    CloseHandle(reader);
}

StreamKeys::~StreamKeys() = default;

bool StreamKeys::take_read() {
    const Hold hold(shared_->lock);
    bytes_.insert(bytes_.end(), shared_->bytes.begin(), shared_->bytes.end());
    shared_->bytes.clear();
    failure_ = shared_->failure;
    return shared_->ended;
}

// A line typed at the console, read only while the program waits for it, so that the console's own
// line editing begins where the prompt left the cursor. False when timeout_ms passed first.
bool StreamKeys::read_typed_line(int timeout_ms) {
    if (timeout_ms >= 0 && WaitForSingleObject(in_, static_cast<DWORD>(timeout_ms)) == WAIT_TIMEOUT)
        return false;
    std::uint8_t buf[4096];
    DWORD got = 0;
    const BOOL ok = ReadFile(in_, buf, sizeof buf, &got, nullptr);
    const DWORD error = ok ? 0 : GetLastError();
    if (ok && got > 0) {
        // The line ends with CR LF: its LF is the Enter, as at a terminal.
        for (DWORD i = 0; i < got; ++i)
            if (buf[i] != 13) bytes_.push_back(buf[i]);
        return true;
    }
    // Ctrl+C gives the read up; the handler, on a thread of its own, reports it a moment later.
    if (error == ERROR_OPERATION_ABORTED) return true;
    Sleep(20);
    if (break_pending()) return true;
    ended_ = true; // Ctrl+Z, or the console is gone
    if (!ok && error != ERROR_BROKEN_PIPE && error != ERROR_HANDLE_EOF)
        failure_ = {IoFailure::Kind::Error, errno_of(error)};
    return true;
}

std::optional<Key> StreamKeys::read_key(int timeout_ms) {
    for (;;) {
        if (!typed_lines_ && bytes_.empty() && !ended_) ended_ = take_read();
        if (!bytes_.empty()) {
            const std::uint8_t b = bytes_.front();
            bytes_.pop_front();
            return b == 0 ? Key::scan(scan::ctrl_2) : Key::ch(b);
        }
        if (stream_break()) return Key::brk();
        if (ended_) return Key::end(0);
        if (typed_lines_) {
            if (!read_typed_line(timeout_ms) && !break_pending()) return std::nullopt;
        } else {
            WaitForSingleObject(wake_event(), INFINITE);
        }
    }
}

bool StreamKeys::key_waiting() {
    if (!typed_lines_ && bytes_.empty() && !ended_) ended_ = take_read();
    return !bytes_.empty() || break_pending() || ended_;
}

StreamDisplay::StreamDisplay(HANDLE out)
    : TextStreamDisplay([out](std::string_view bytes) { return write_all(out, bytes); }, note_on_stderr) {}

} // namespace torvex
