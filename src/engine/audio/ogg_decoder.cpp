/*
 * Reads Ogg Vorbis files through libvorbisfile as 16-bit samples, interleaved when stereo. The
 * constructor opens the file and settles its rate, channels and length, which Read and Seek then
 * rely on; Read goes on from wherever the last Read or Seek left off. Each failure is raised as an
 * AudioClipError that names the file, with Reason putting the library's codes into words.
 */
#include <algorithm>
#include <string>

#include <vorbis/vorbisfile.h>

#include <engine/audio/audio_clip.h>
#include <engine/audio/ogg_decoder.h>

namespace engine::detail {
namespace {

std::string Reason(int code) {
    switch (code) {
    case OV_ENOTVORBIS:
        return "it is not Ogg Vorbis";
    case OV_EBADHEADER:
        return "its header is damaged";
    case OV_EVERSION:
        return "its Vorbis version is unknown";
    case OV_EREAD:
        return "it cannot be read";
    case OV_HOLE:
    case OV_EBADLINK:
        return "its data is damaged";
    default:
        return "decoding failed (" + std::to_string(code) + ")";
    }
}

} // namespace

// Owns the library's handle, so that a constructor that throws halfway still closes the file: the
// decoder's own destructor does not run then, but this member's does.
struct OggDecoder::File {
    OggVorbis_File vorbis{};
    bool open = false; ///< A failed open has cleared the structure itself.
    ~File() {
        if (open) ov_clear(&vorbis);
    }
};

OggDecoder::OggDecoder(const std::filesystem::path& file)
    : _path(file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        throw AudioClipError("The sound file " + file.generic_string() + " does not exist.");
    }
    _file = std::make_unique<File>();
    const int code = ov_fopen(file.c_str(), &_file->vorbis);
    if (code != 0) {
        throw AudioClipError("The sound file " + file.generic_string() +
                             " cannot be decoded: " + Reason(code) + ".");
    }
    // Set before the checks below, since each of them may throw and the open file must then be
    // cleared.
    _file->open = true;
    const vorbis_info* info = ov_info(&_file->vorbis, -1);
    // The -1 asks for the whole file's length; a negative answer is an error code, not a count.
    const ogg_int64_t frames = ov_pcm_total(&_file->vorbis, -1);
    if (!info || frames < 0) {
        throw AudioClipError("The sound file " + file.generic_string() +
                             " cannot be decoded: " + Reason(static_cast<int>(frames)) + ".");
    }
    if (info->channels != 1 && info->channels != 2) {
        throw AudioClipError("The sound file " + file.generic_string() + " has " +
                             std::to_string(info->channels) + " channels; sounds have one or two.");
    }
    _sampleRate = static_cast<int>(info->rate);
    _channels = info->channels;
    _frames = frames;
}

// Defaulted here, where File is a complete type, as the unique_ptr needs that to delete it.
OggDecoder::~OggDecoder() = default;

std::int64_t OggDecoder::Read(std::span<std::int16_t> out) {
    // Only whole frames are read: a span of 7 samples takes 6 from a stereo file.
    const std::size_t wanted = out.size() - out.size() % static_cast<std::size_t>(_channels);
    std::size_t filled = 0;
    while (filled < wanted) {
        // ov_read takes its length as an int and often returns less than asked, so the loop asks
        // again, for at most 65536 bytes at a time.
        const std::size_t bytes = std::min<std::size_t>((wanted - filled) * sizeof(std::int16_t), 1 << 16);
        int link = 0;
        // Host byte order is little-endian on every platform the game ships on.
        const long read = ov_read(&_file->vorbis, reinterpret_cast<char*>(out.data() + filled),
                                  static_cast<int>(bytes), 0, 2, 1, &link);
        // The end of the file: the caller sees it as a count smaller than it asked for.
        if (read == 0) break;
        // Damage in the middle of the data ends the call too, and frames decoded earlier in the
        // same call go unreported.
        if (read < 0) {
            throw AudioClipError("The sound file " + _path.generic_string() +
                                 " cannot be decoded: " + Reason(static_cast<int>(read)) + ".");
        }
        filled += static_cast<std::size_t>(read) / sizeof(std::int16_t);
    }
    return static_cast<std::int64_t>(filled) / _channels;
}

void OggDecoder::Seek(std::int64_t frame) {
    // A frame past the end is clamped to the end, where the next Read returns 0.
    const int code = ov_pcm_seek(&_file->vorbis, std::clamp<std::int64_t>(frame, 0, _frames));
    if (code != 0) {
        throw AudioClipError("The sound file " + _path.generic_string() +
                             " cannot be decoded: " + Reason(code) + ".");
    }
}

} // namespace engine::detail
