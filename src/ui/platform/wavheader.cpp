#include "ui/platform/wavheader.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <limits>

namespace golazium {

namespace {

quint32 le32(const char *p) {
    return qFromLittleEndian<quint32>(p);
}

quint16 le16(const char *p) {
    return qFromLittleEndian<quint16>(p);
}

// Where the "fmt " and "data" chunks of a RIFF/WAVE image stand; a chunk that claims more than
// the bytes present is cut to what is there.
struct Chunks {
    const char *fmt = nullptr;
    qint64 fmtSize = 0;
    qint64 dataAt = -1;
    qint64 dataSize = 0;
};

std::optional<Chunks> chunksOf(const QByteArray &bytes) {
    const qint64 size = bytes.size();
    const char *data = bytes.constData();
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return std::nullopt;
    Chunks found;
    qint64 pos = 12;
    while (pos + 8 <= size && !(found.fmt && found.dataAt >= 0)) {
        const char *chunk = data + pos;
        const qint64 chunkSize = le32(chunk + 4);
        const qint64 body = pos + 8;
        const qint64 present = std::min(chunkSize, size - body);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            found.fmt = chunk + 8;
            found.fmtSize = present;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            found.dataAt = body;
            found.dataSize = present;
        }
        // Chunks are word-aligned: an odd size is followed by one pad byte.
        pos = body + chunkSize + (chunkSize & 1);
    }
    if (!found.fmt || found.fmtSize < 16 || found.dataAt < 0)
        return std::nullopt;
    return found;
}

} // namespace

std::optional<int> wavDurationMs(const QByteArray &bytes) {
    const std::optional<Chunks> c = chunksOf(bytes);
    if (!c)
        return std::nullopt;
    const quint32 sampleRate = le32(c->fmt + 4);
    const quint32 declaredRate = le32(c->fmt + 8);
    const quint16 blockAlign = le16(c->fmt + 12);
    // Some writers leave the byte rate at 0; the block size gives it back.
    const quint32 byteRate = declaredRate ? declaredRate : sampleRate * quint32(blockAlign);
    if (byteRate == 0)
        return std::nullopt;
    const qint64 ms = (c->dataSize * 1000 + byteRate - 1) / byteRate;
    return int(std::min<qint64>(ms, std::numeric_limits<int>::max()));
}

std::optional<WavSamples> wavSamples(const QByteArray &bytes) {
    const std::optional<Chunks> c = chunksOf(bytes);
    if (!c)
        return std::nullopt;
    WavSamples w;
    w.formatTag = le16(c->fmt);
    w.channels = le16(c->fmt + 2);
    w.sampleRate = int(std::min<quint32>(le32(c->fmt + 4), std::numeric_limits<int>::max()));
    w.bitsPerSample = le16(c->fmt + 14);
    if (w.channels <= 0 || w.sampleRate <= 0)
        return std::nullopt;
    w.samples = bytes.mid(c->dataAt, c->dataSize);
    return w;
}

} // namespace golazium
