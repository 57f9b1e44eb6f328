#include "terminal/windows/stream_devices.h"

#include <mutex>
#include <thread>
#include <vector>

#include "terminal/windows/ctrl_events.h"
#include "terminal/windows/handle_io.h"

namespace torvex {

struct StreamKeys::Shared {
    std::mutex lock;
    std::vector<std::uint8_t> bytes;
    bool ended = false;
    IoFailure failure;
};

namespace {

// Reads the input to its end. It blocks in ReadFile, which nothing can wake portably, so it runs apart
// and is left to the end of the process; what it shares lives as long as it does.
void read_input(HANDLE in, bool typed_lines, std::shared_ptr<StreamKeys::Shared> shared) {
    std::vector<std::uint8_t> buf(4096);
    for (;;) {
        DWORD got = 0;
        const BOOL ok = ReadFile(in, buf.data(), static_cast<DWORD>(buf.size()), &got, nullptr);
        const DWORD error = ok ? 0 : GetLastError();
        // A console in its line mode gives up a read for Ctrl+C, which the handler then reports: the
        // input goes on.
        if (typed_lines && ((ok && got == 0) || error == ERROR_OPERATION_ABORTED)) {
            SetEvent(wake_event());
            Sleep(10);
            continue;
        }
        // A pipe whose writer has closed it ends as a file does; any other error is a failed read.
        const bool ended = !ok || got == 0;
        {
            std::lock_guard<std::mutex> hold(shared->lock);
            if (ended) shared->ended = true;
            else shared->bytes.insert(shared->bytes.end(), buf.begin(), buf.begin() + got);
            if (!ok && error != ERROR_BROKEN_PIPE && error != ERROR_HANDLE_EOF)
                shared->failure = {IoFailure::Kind::Error, errno_of(error)};
        }
        SetEvent(wake_event());
        if (ended) return;
    }
}

bool stream_break() {
    // Keys from a stream: Ctrl+C on the console is the interrupt, as SIGINT is elsewhere.
    const bool c = take_ctrl_c();
    const bool b = take_break();
    return c || b;
}

} // namespace

StreamKeys::StreamKeys(HANDLE in, bool typed_lines) : shared_(std::make_shared<Shared>()), typed_lines_(typed_lines) {
    if (is_absent(in)) shared_->ended = true;
    else std::thread(read_input, in, typed_lines, shared_).detach();
}

StreamKeys::~StreamKeys() = default;

bool StreamKeys::take_read() {
    std::lock_guard<std::mutex> hold(shared_->lock);
    bytes_.insert(bytes_.end(), shared_->bytes.begin(), shared_->bytes.end());
    shared_->bytes.clear();
    failure_ = shared_->failure;
    return shared_->ended;
}

std::optional<Key> StreamKeys::read_key(int timeout_ms) {
    const DWORD wait = typed_lines_ && timeout_ms >= 0 ? static_cast<DWORD>(timeout_ms) : INFINITE;
    for (;;) {
        if (bytes_.empty() && !ended_) ended_ = take_read();
        // A typed line ends with CR LF: its LF is the Enter, as at a terminal.
        while (typed_lines_ && !bytes_.empty() && bytes_.front() == 13) bytes_.pop_front();
        if (!bytes_.empty()) {
            const std::uint8_t b = bytes_.front();
            bytes_.pop_front();
            return b == 0 ? Key::scan(scan::ctrl_2) : Key::ch(b);
        }
        if (stream_break()) return Key::brk();
        if (ended_) return Key::end(0);
        if (WaitForSingleObject(wake_event(), wait) == WAIT_TIMEOUT) return std::nullopt;
    }
}

bool StreamKeys::key_waiting() {
    if (bytes_.empty() && !ended_) ended_ = take_read();
    while (typed_lines_ && !bytes_.empty() && bytes_.front() == 13) bytes_.pop_front();
    return !bytes_.empty() || break_pending() || ended_;
}

StreamDisplay::StreamDisplay(HANDLE out)
    : TextStreamDisplay([out](std::string_view bytes) { return write_all(out, bytes); }, note_on_stderr) {}

} // namespace torvex
