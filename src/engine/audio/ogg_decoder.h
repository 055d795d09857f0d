// OggDecoder: reads an Ogg Vorbis file as 16-bit interleaved frames, for whole
// clips (read once) and for streams (read and seek while playing). Internal to
// the sound module; libvorbisfile stays inside its .cpp.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace engine::detail {

class OggDecoder {
public:
    /// Opens the file; raises AudioClipError with the file and the reason when it cannot, or
    /// when it has other than one or two channels.
    explicit OggDecoder(const std::filesystem::path& file);
    ~OggDecoder();
    OggDecoder(const OggDecoder&) = delete;
    OggDecoder& operator=(const OggDecoder&) = delete;

    int SampleRate() const noexcept { return _sampleRate; }
    int Channels() const noexcept { return _channels; }
    /// Length in frames.
    std::int64_t Frames() const noexcept { return _frames; }

    /// Fills `out` (a whole number of frames) from the current position; returns the frames
    /// read, fewer only at the end of the file. Raises AudioClipError on a damaged file.
    std::int64_t Read(std::span<std::int16_t> out);
    /// Moves to a frame, clamped to the file.
    void Seek(std::int64_t frame);

private:
    struct File;
    std::unique_ptr<File> _file;
    std::filesystem::path _path;
    std::int64_t _frames = 0;
    int _sampleRate = 0;
    int _channels = 0;
};

} // namespace engine::detail
