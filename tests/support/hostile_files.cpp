#include "hostile_files.h"

#include <QFile>
#include <QtEndian>

#include <sys/stat.h>

#include <cstdint>

namespace HostileFiles {
namespace {

// The CRC-32 that PNG chunks carry, over the chunk type and data.
std::uint32_t crc32(const QByteArray& bytes)
{
    std::uint32_t crc = 0xffffffffu;
    for (const char byte : bytes) {
        crc ^= std::uint8_t(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray bigEndian(std::uint32_t value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray chunk(const char* type, const QByteArray& data)
{
    const QByteArray typed = QByteArray(type) + data;
    return bigEndian(std::uint32_t(data.size())) + typed + bigEndian(crc32(typed));
}

} // namespace

QByteArray pngDeclaring(QSize size)
{
    const QByteArray header = bigEndian(std::uint32_t(size.width())) + bigEndian(std::uint32_t(size.height()))
                              + QByteArray::fromHex("0806000000"); // 8 bits, RGBA, deflate, no filter, no interlace
    // A zlib stream of 64 zero bytes: far too little for the declared picture.
    const QByteArray someRows = QByteArray::fromHex("789c6360a00c000000400001");
    return QByteArray::fromHex("89504e470d0a1a0a") + chunk("IHDR", header) + chunk("IDAT", someRows)
           + chunk("IEND", QByteArray());
}

bool makeNamedPipe(const QString& path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

} // namespace HostileFiles
