#include "base/FileIo.h"

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <random>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

Result Failure(int err) {
    return Result::failure(std::strerror(err));
}

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file a chain of symbolic links ends at (the path itself when it is no
// link). A link that names a missing file gives that file's path, so saving
// creates it; a loop stops after as many links as the system follows. False
// when a link on the way may not be followed (MayFollowSymbolicLink).
bool FollowSymbolicLinks(std::string& path) {
    for (int hop = 0; hop < 40; ++hop) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            return true;
        struct stat folder {};
        if (::stat(FolderOf(path).c_str(), &folder) != 0 ||
            !MayFollowSymbolicLink(st.st_uid, folder.st_uid, folder.st_mode, ::geteuid()))
            return false;
        std::string link(static_cast<size_t>(PATH_MAX), '\0');
        ssize_t n = ::readlink(path.c_str(), link.data(), link.size());
        if (n <= 0 || static_cast<size_t>(n) >= link.size())
            return true;
        link.resize(static_cast<size_t>(n));
        if (link.front() == '/') {
            path = link;
        } else {
            size_t slash = path.rfind('/');
            path = (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) + link;
        }
    }
    return true;
}

} // namespace

std::string FileTooLarge(long long maxBytes) {
    return "the file is larger than " + std::to_string(maxBytes / (1024 * 1024)) + " MiB";
}

Result ReadWholeFile(const std::string& path, std::string& bytes) {
    // Non-blocking, so that opening a FIFO does not wait for a writer; the
    // check below refuses it before anything is read.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return Failure(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        int err = errno;
        ::close(fd);
        return Failure(err);
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return S_ISDIR(st.st_mode) ? Failure(EISDIR) : Result::failure("not a regular file");
    }
    if (st.st_size > MaxFileBytes) {
        ::close(fd);
        return Result::failure(FileTooLarge(MaxFileBytes));
    }
    std::string data;
    data.reserve(static_cast<size_t>(st.st_size));
    char chunk[65536];
    while (true) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            int err = errno;
            ::close(fd);
            return Failure(err);
        }
        if (n == 0)
            break;
        data.append(chunk, static_cast<size_t>(n));
        // The file may grow while it is read.
        if (data.size() > static_cast<size_t>(MaxFileBytes)) {
            ::close(fd);
            return Result::failure(FileTooLarge(MaxFileBytes));
        }
    }
    ::close(fd);
    bytes = std::move(data);
    return Result::success();
}

namespace {

// Writes all bytes to fd; 0 or the error number.
int WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    return 0;
}

// Creates a file of its own beside `path` ("path.tmpXXXXXX"), exclusively,
// with `mode`; the name goes to temp. The system applies the process's umask
// as it creates the file, which is the only way to honour the mask without
// reading it: reading it means setting it, and that sets it for every thread
// of the process, whose files created in that moment would get mode 0666.
// The descriptor, or -1 with errno set.
int CreateTemporaryBeside(const std::string& path, mode_t mode, std::string& temp) {
    static constexpr char Letters[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::atomic<unsigned> sequence{0};
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        uint64_t bits = (uint64_t(random()) << 32) ^ random() ^ sequence++;
        temp = path + ".tmp";
        for (int i = 0; i < 6; ++i, bits /= 62)
            temp += Letters[bits % 62];
        const int fd = ::open(temp.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

} // namespace

Result WriteNewFile(const std::string& path, std::string_view bytes, bool* taken) {
    if (taken)
        *taken = false;
    std::string temp;
    const int fd = CreateTemporaryBeside(path, 0666, temp);
    if (fd < 0)
        return Failure(errno);
    int err = WriteAll(fd, bytes);
    if (err == 0 && ::fsync(fd) != 0)
        err = errno;
    if (::close(fd) != 0 && err == 0)
        err = errno;
    if (err == 0 && ::link(temp.c_str(), path.c_str()) != 0) {
        err = errno;
        // A file system without hard links (FAT on a memory stick): claim the
        // name by creating it exclusively, then move the written file there.
        if (err == EPERM || err == ENOTSUP || err == ENOSYS) {
            const int claim = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (claim < 0) {
                err = errno;
            } else {
                ::close(claim);
                err = ::rename(temp.c_str(), path.c_str()) == 0 ? 0 : errno;
                if (err != 0)
                    ::unlink(path.c_str());
            }
        }
    }
    ::unlink(temp.c_str()); // after a link the name stays; after rename there is none
    if (err != 0) {
        if (taken && err == EEXIST)
            *taken = true;
        return Failure(err);
    }
    return Result::success();
}

Result WriteFileAtomically(const std::string& path, std::string_view bytes, FileSync sync) {
    // Saving through a symbolic link updates the file it names; renaming over
    // the link itself would turn it into a regular file.
    std::string target = path;
    if (!FollowSymbolicLinks(target))
        return Result::failure(std::string(ForeignLinkRefusal));
    struct stat existing {};
    const bool replacing = ::stat(target.c_str(), &existing) == 0;
    if (replacing && !S_ISREG(existing.st_mode))
        return S_ISDIR(existing.st_mode) ? Failure(EISDIR) : Result::failure("not a regular file");
    // The rename would succeed over a file its owner marked read-only (only
    // the directory's permissions count), so that mark is checked here.
    if (replacing && (existing.st_mode & S_IWUSR) == 0)
        return Result::failure("the file is read-only");
    // A new file gets the usual permissions (0666 less the umask); a
    // replacing one starts private and takes the old one's bits below.
    std::string temp;
    const int fd = CreateTemporaryBeside(target, replacing ? 0600 : 0666, temp);
    if (fd < 0)
        return Failure(errno);
    if (replacing) {
        // The new file keeps the old one's permission bits and, where the
        // system allows it, its group.
        if (::fchown(fd, static_cast<uid_t>(-1), existing.st_gid) != 0) {
            // not a member of that group: the file gets the user's default group
        }
        ::fchmod(fd, existing.st_mode & 07777);
    }
    int err = WriteAll(fd, bytes);
    if (err == 0 && sync == FileSync::Now && ::fsync(fd) != 0)
        err = errno;
    if (::close(fd) != 0 && err == 0)
        err = errno;
    if (err == 0 && ::rename(temp.c_str(), target.c_str()) != 0)
        err = errno;
    if (err != 0) {
        ::unlink(temp.c_str());
        return Failure(err);
    }
    return Result::success();
}

bool MayFollowSymbolicLink(unsigned linkOwner, unsigned folderOwner, unsigned folderMode,
                           unsigned follower) {
    const bool sharedSticky = (folderMode & S_ISVTX) != 0 && (folderMode & S_IWOTH) != 0;
    return !sharedSticky || linkOwner == follower || linkOwner == folderOwner;
}

Result SyncFileSystemOf(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return Failure(errno);
    int err = ::syncfs(fd) != 0 ? errno : 0;
    ::close(fd);
    return err != 0 ? Failure(err) : Result::success();
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
