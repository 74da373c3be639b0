#pragma once
// A named pipe with no writer, the kind of file whose opening waits for ever. Should a reader
// wait on it all the same, a writer comes every two seconds and gives it `offered`, so that the
// reader reads that rather than hangs, and the test sees it read.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QString>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

namespace veldrin::test {

class NamedPipe final {
public:
    explicit NamedPipe(const QString& path, QByteArray offered = {})
        : m_path(QFile::encodeName(path)), m_offered(std::move(offered)) {
        m_made = mkfifo(m_path.constData(), 0600) == 0;
        m_unblocker = std::thread([this] {
            std::unique_lock<std::mutex> lock(m_mutex);
            while (!m_done.wait_for(lock, std::chrono::seconds(2), [this] { return m_ended; })) {
                // Succeeds only while a reader waits on the pipe.
                const int fd = open(m_path.constData(), O_WRONLY | O_NONBLOCK);
                if (fd < 0) continue;
                if (write(fd, m_offered.constData(), std::size_t(m_offered.size())) < 0) {
                    // the reader went away
                }
                close(fd);
            }
        });
    }
    ~NamedPipe() {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_ended = true;
        }
        m_done.notify_all();
        m_unblocker.join();
        unlink(m_path.constData());
    }
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    bool made() const { return m_made; }

private:
    QByteArray m_path;
    QByteArray m_offered;
    bool m_made = false;
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_ended = false;
    std::thread m_unblocker;
};

}  // namespace veldrin::test
