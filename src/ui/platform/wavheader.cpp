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

} // namespace

std::optional<int> wavDurationMs(const QByteArray &bytes) {
    const qint64 size = bytes.size();
    const char *data = bytes.constData();
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return std::nullopt;

    std::optional<quint32> byteRate;
    std::optional<qint64> dataBytes;
    qint64 pos = 12;
    while (pos + 8 <= size && !(byteRate && dataBytes)) {
        const char *chunk = data + pos;
        const qint64 chunkSize = le32(chunk + 4);
        const qint64 body = pos + 8;
        const qint64 present = std::min(chunkSize, size - body);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (present < 16)
                return std::nullopt;
            const quint32 sampleRate = le32(chunk + 8 + 4);
            const quint32 declaredRate = le32(chunk + 8 + 8);
            const quint16 blockAlign = le16(chunk + 8 + 12);
            // Some writers leave the byte rate at 0; the block size gives it back.
            const quint32 rate = declaredRate ? declaredRate : sampleRate * quint32(blockAlign);
            if (rate == 0)
                return std::nullopt;
            byteRate = rate;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            dataBytes = present;
        }
        // Chunks are word-aligned: an odd size is followed by one pad byte.
        pos = body + chunkSize + (chunkSize & 1);
    }
    if (!byteRate || !dataBytes)
        return std::nullopt;

    const qint64 ms = (*dataBytes * 1000 + *byteRate - 1) / *byteRate;
    return int(std::min<qint64>(ms, std::numeric_limits<int>::max()));
}

std::optional<WavSamples> wavSamples(const QByteArray &bytes) {
    const qint64 size = bytes.size();
    const char *data = bytes.constData();
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0)
        return std::nullopt;
    std::optional<WavSamples> wav;
    bool haveData = false;
    QByteArray samples;
    qint64 pos = 12;
    while (pos + 8 <= size && !(wav && haveData)) {
        const char *chunk = data + pos;
        const qint64 chunkSize = le32(chunk + 4);
        const qint64 body = pos + 8;
        const qint64 present = std::min(chunkSize, size - body);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (present < 16)
                return std::nullopt;
            WavSamples w;
            w.formatTag = le16(chunk + 8);
            w.channels = le16(chunk + 8 + 2);
            w.sampleRate = int(std::min<quint32>(le32(chunk + 8 + 4), std::numeric_limits<int>::max()));
            w.bitsPerSample = le16(chunk + 8 + 14);
            wav = w;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            samples = bytes.mid(body, present);
            haveData = true;
        }
        pos = body + chunkSize + (chunkSize & 1);
    }
    if (!wav || !haveData || wav->channels <= 0 || wav->sampleRate <= 0)
        return std::nullopt;
    wav->samples = samples;
    return wav;
}

} // namespace golazium
