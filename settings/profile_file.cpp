// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "settings/profile_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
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

// Writes the whole text at the offset, however many calls that takes.
void writeAllAt(int fd, std::string_view text, off_t offset, const std::string& what) {
    while (!text.empty()) {
        const ssize_t written = ::pwrite(fd, text.data(), text.size(), offset);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail(errno, what);
        }
        text.remove_prefix(static_cast<std::size_t>(written));
        offset += written;
    }
}

void finish(FileDescriptor& file, const std::string& what) {
    if (::fsync(file.get()) != 0 || file.close() != 0) {
        fail(errno, what);
    }
}

// The whole of what the descriptor holds from offset 0.
std::string readAll(int fd, const std::string& what) {
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::pread(fd, buffer, sizeof buffer, static_cast<off_t>(text.size()));
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            fail(errno, what);
        }
        if (got == 0) {
            return text;
        }
        text.append(buffer, static_cast<std::size_t>(got));
    }
}

// Overwrites the file where it is, so that a failure leaves the old text. The room for the
// new text is reserved before a byte changes, so that a full disk, a quota or a
// file-size limit is met while the old text is still whole. A write that fails all the same
// (a file-size limit below the old length, an I/O error, a file system that needs new room to
// overwrite) puts the old bytes back. The file is cut to the new length only once the new
// text is there.
void writeInPlace(const std::filesystem::path& target, std::string_view text) {
    const std::string what = target.string();
    FileDescriptor file(::open(target.c_str(), O_RDWR | O_CLOEXEC));
    if (!file.valid()) {
        fail(errno, what);
    }
    const std::string old = readAll(file.get(), what);
    const auto oldLength = static_cast<off_t>(old.size());
    const auto length = static_cast<off_t>(text.size());

    if (length > 0) {
        // Returns the error rather than setting errno.
        const int error = ::posix_fallocate(file.get(), 0, length);
        if (error != 0) {
            // A reservation cut short may have grown the file by zeros.
            if (::ftruncate(file.get(), oldLength) != 0) {
                fail(errno, what);
            }
            fail(error, what);
        }
    }
    try {
        writeAllAt(file.get(), text, 0, what);
    } catch (const std::system_error&) {
        // Over the bytes already written, which fit where the new ones did.
        try {
            writeAllAt(file.get(), old, 0, what);
        } catch (const std::system_error&) {
        }
        if (::ftruncate(file.get(), oldLength) == 0) {
            ::fsync(file.get());
        }
        throw;
    }
    if (::ftruncate(file.get(), length) != 0) {
        fail(errno, what);
    }
    finish(file, what);
}

// A file beside the target that is removed again unless it takes the target's place.
class ReplacementFile {
  public:
    ReplacementFile(std::filesystem::path path, int fd) : path_(std::move(path)), file_(fd) {}
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;
    ~ReplacementFile() {
        if (!renamed_) {
            ::unlink(path_.c_str());
        }
    }

    // Writes the text, then puts the file in the target's place and makes the rename itself
    // durable, so that a crash cannot bring the old text back.
    void replace(const std::filesystem::path& target, std::string_view text) {
        writeAllAt(file_.get(), text, 0, path_.string());
        finish(file_, path_.string());
        if (::rename(path_.c_str(), target.c_str()) != 0) {
            fail(errno, target.string());
        }
        renamed_ = true;
        syncFolder(target);
    }

  private:
    static void syncFolder(const std::filesystem::path& target) {
        const std::filesystem::path folder = target.parent_path();
        // A folder that may be written but not read cannot be opened to be synced; the rename
        // has happened all the same.
        FileDescriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!handle.valid()) {
            return;
        }
        // Some file systems cannot sync a folder and say so with EINVAL.
        if (::fsync(handle.get()) != 0 && errno != EINVAL) {
            fail(errno, target.string());
        }
    }

    std::filesystem::path path_;
    FileDescriptor file_;
    bool renamed_ = false;
};

std::filesystem::path temporaryName(const std::filesystem::path& target, std::mt19937& random) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string name = "." + target.filename().string() + ".";
    for (int i = 0; i < 8; ++i) {
        name += kDigits[random() % 16];
    }
    return target.parent_path() / name;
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

// A new file to take the target's place, or nothing where the file has to be changed in
// place: the folder allows no new file, or the new file could not be given the old one's
// owner and group, so that replacing the file would hand it to the writer. That is so for
// another user's file, and also for the writer's own file in a group that is not theirs (one
// they have left, or that a folder handing its group to new files gave it).
std::unique_ptr<ReplacementFile> makeReplacement(const std::filesystem::path& target,
                                                 const struct stat* existing) {
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path temporary = temporaryName(target, random);
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST) {
                continue;
            }
            if (existing != nullptr && (errno == EACCES || errno == EPERM)) {
                return nullptr;
            }
            fail(errno, target.string());
        }
        auto replacement = std::make_unique<ReplacementFile>(std::move(temporary), fd);
        if (existing != nullptr && !takeAttributes(fd, *existing)) {
            return nullptr;
        }
        return replacement;
    }
    fail(EEXIST, target.string());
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
    return readAll(file.get(), path.string());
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
    const std::unique_ptr<ReplacementFile> replacement =
        makeReplacement(target, exists ? &existing : nullptr);
    if (replacement) {
        replacement->replace(target, text);
    } else {
        writeInPlace(target, text);
    }
}

}  // namespace vesprill
