#pragma once

#include <QIODevice>

#include "ui/platform_services.h"

namespace quillon::ui::qt {

// A write-only device that hands every write on to a picture sink, so that Qt's writers (the
// PNG encoder, the SVG generator) stream to the file instead of filling a buffer. A refused
// piece fails that write and every later one.
class SinkDevice final : public QIODevice {
  public:
    explicit SinkDevice(const PictureSink& sink) : sink_(sink) { open(QIODevice::WriteOnly); }

    // Whether the sink refused a piece.
    bool Refused() const { return refused_; }

  protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override {
        refused_ = refused_ || !sink_(std::string_view(data, static_cast<std::size_t>(length)));
        return refused_ ? -1 : length;
    }

  private:
    const PictureSink& sink_;
    bool refused_ = false;
};

}  // namespace quillon::ui::qt
