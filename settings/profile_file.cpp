#include "settings/profile_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <system_error>
#include <utility>

namespace vesprill {

namespace {

[[noreturn]] void fail(int error, const std::string& what) {
    throw std::system_error(error, std::generic_category(), what);
}

// Closes the descriptor on every way out, a failed write included.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Reports the close, where a delayed write error on some file systems shows up.
    int close() { return ::close(std::exchange(fd_, -1)); }

  private:
    int fd_;
};

// The file a chain of symbolic links ends at, which need not exist yet.
std::filesystem::path followLinks(std::filesystem::path path) {
    // The kernel gives up after 40 links too; a loop then fails at open or rename.
    for (int hops = 0; hops < 40 && std::filesystem::is_symlink(path); ++hops) {
        const std::filesystem::path target = std::filesystem::read_symlink(path);
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path;
}

void writeAll(int fd, std::string_view text, const std::string& what) {
    while (!text.empty()) {
        const ssize_t written = ::write(fd, text.data(), text.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail(errno, what);
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
}

void finish(FileDescriptor& file, const std::string& what) {
    if (::fsync(file.get()) != 0 || file.close() != 0) {
        fail(errno, what);
    }
}

std::filesystem::path temporaryName(const std::filesystem::path& target, std::mt19937& random) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string name = "." + target.filename().string() + ".";
    for (int i = 0; i < 8; ++i) {
        name += kDigits[random() % 16];
    }
    return target.parent_path() / name;
}

void writeInPlace(const std::filesystem::path& target, std::string_view text) {
    FileDescriptor file(::open(target.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
    if (!file.valid()) {
        fail(errno, target.string());
    }
    writeAll(file.get(), text, target.string());
    finish(file, target.string());
}

// Gives the new file the old one's owner, group and mode; false when that is not allowed.
bool takeAttributes(int fd, const struct stat& existing) {
    struct stat now {};
    if (::fstat(fd, &now) != 0) {
        return false;
    }
    if (now.st_uid != existing.st_uid || now.st_gid != existing.st_gid) {
        if (::fchown(fd, existing.st_uid, existing.st_gid) != 0) {
            return false;
        }
    }
    return ::fchmod(fd, existing.st_mode & 07777) == 0;
}

}  // namespace

std::string loadProfileText(const std::filesystem::path& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.valid()) {
        if (errno == ENOENT) {
            return {};
        }
        fail(errno, path.string());
    }
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail(errno, path.string());
        }
        if (got == 0) {
            return text;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

void saveProfileText(const std::filesystem::path& path, std::string_view text) {
    const std::filesystem::path target = followLinks(std::filesystem::absolute(path));
    struct stat existing {};
    const bool exists = ::stat(target.c_str(), &existing) == 0;
    // Renaming over a file needs only the folder's permission; a user who made set.ini
    // read-only meant it to stay as it is.
    if (exists && ::access(target.c_str(), W_OK) != 0) {
        fail(errno, target.string());
    }

    std::random_device seed;
    std::mt19937 random(seed());
    std::filesystem::path temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = temporaryName(target, random);
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) {
            break;
        }
    }
    FileDescriptor file(fd);
    if (!file.valid()) {
        const int error = errno;
        if (exists && (error == EACCES || error == EPERM)) {
            writeInPlace(target, text);
            return;
        }
        fail(error, target.string());
    }

    try {
        if (exists && !takeAttributes(file.get(), existing)) {
            // Another user's file: replacing it would hand it over to us, so change it where it is.
            file.close();
            ::unlink(temporary.c_str());
            writeInPlace(target, text);
            return;
        }
        writeAll(file.get(), text, temporary.string());
        finish(file, temporary.string());
        if (::rename(temporary.c_str(), target.c_str()) != 0) {
            fail(errno, target.string());
        }
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
}

}  // namespace vesprill
