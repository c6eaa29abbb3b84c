#pragma once

namespace quillon::files {

// Owns an open file descriptor and closes it once. Close() reports whether the close succeeded:
// for a written file it is the last chance to hear of a write error.
class Descriptor {
  public:
    Descriptor() = default;
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor();

    explicit operator bool() const { return fd_ >= 0; }
    int Get() const { return fd_; }
    bool Close();

  private:
    int fd_ = -1;
};

}  // namespace quillon::files
