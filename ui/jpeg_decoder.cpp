// SPDX-FileCopyrightText: 2026 VESPRILL developers <vesprill@example.org>
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/jpeg_decoder.h"

// clang-format off
#include <cstdio>  // jpeglib.h needs FILE and size_t declared first
#include <csetjmp>
#include <jpeglib.h>
// clang-format on

namespace vesprill {

namespace {

// libjpeg is C: its default error handler calls exit(), and a C++ exception thrown through
// its frames is undefined. The handlers below jump back to the one setjmp of the stage that
// is running, and the message is turned into an exception only once libjpeg's frames are gone.
struct ErrorTrap {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

ErrorTrap& trapOf(j_common_ptr info) {
    return *reinterpret_cast<ErrorTrap*>(info->err);
}

[[noreturn]] void jumpWithMessage(j_common_ptr info) {
    ErrorTrap& trap = trapOf(info);
    (*info->err->format_message)(info, trap.message);
    std::longjmp(trap.jump, 1);
}

void onError(j_common_ptr info) {
    jumpWithMessage(info);
}

void onMessage(j_common_ptr info, int level) {
    // Level -1 is a warning, such as "Premature end of JPEG file"; the rest are trace output.
    if (level < 0) {
        jumpWithMessage(info);
    }
}

struct Decompression {
    jpeg_decompress_struct info;
    ErrorTrap trap;
};

// Each stage holds only plain C data between its setjmp and any longjmp back to it.
bool readHeader(Decompression& d, const unsigned char* data, std::size_t size) {
    if (setjmp(d.trap.jump) != 0) {
        return false;
    }
    jpeg_create_decompress(&d.info);
    jpeg_mem_src(&d.info, data, static_cast<unsigned long>(size));
    jpeg_read_header(&d.info, TRUE);
    // Decoded straight into the layout of Qt's 32-bit RGB, which is what a pixmap holds: the
    // picture is then never converted, nor held twice.
    d.info.out_color_space = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? JCS_EXT_BGRA : JCS_EXT_ARGB;
    jpeg_start_decompress(&d.info);
    return true;
}

bool readScanlines(Decompression& d, unsigned char* pixels, std::size_t stride) {
    if (setjmp(d.trap.jump) != 0) {
        return false;
    }
    while (d.info.output_scanline < d.info.output_height) {
        JSAMPROW row = pixels + d.info.output_scanline * stride;
        jpeg_read_scanlines(&d.info, &row, 1);
    }
    jpeg_finish_decompress(&d.info);
    return true;
}

}  // namespace

QImage decodeJpeg(const unsigned char* data, std::size_t size) {
    if (size == 0) {
        throw JpegError("Empty input file");
    }
    Decompression d{};
    d.info.err = jpeg_std_error(&d.trap.manager);
    d.trap.manager.error_exit = onError;
    d.trap.manager.emit_message = onMessage;

    QImage image;
    bool done = readHeader(d, data, size);
    if (done) {
        if (d.info.output_components != 4) {
            jpeg_destroy_decompress(&d.info);
            throw JpegError("Unsupported number of components: " +
                            std::to_string(d.info.num_components));
        }
        image = QImage(static_cast<int>(d.info.output_width),
                       static_cast<int>(d.info.output_height), QImage::Format_RGB32);
        if (image.isNull()) {
            jpeg_destroy_decompress(&d.info);
            throw JpegError("Insufficient memory for the picture");
        }
        done = readScanlines(d, image.bits(), static_cast<std::size_t>(image.bytesPerLine()));
    }
    jpeg_destroy_decompress(&d.info);
    if (!done) {
        throw JpegError(d.trap.message);
    }
    return image;
}

}  // namespace vesprill
