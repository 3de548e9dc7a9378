// stage-fuzz-seeds CORPUS: writes the picture seeds of the png and jpeg targets into CORPUS/png and
// CORPUS/jpeg, straight with libpng and libjpeg, in the kinds the engine's own writers never make:
// palette, grey, 16-bit and interlaced PNGs; grey, progressive, unsubsampled, restart-marked and CMYK
// JPEGs. Each is a few pixels, so the seeds stay small.
#include <png.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {

// Five is the smallest side at which all seven Adam7 passes hold a pixel, since the second starts
// at column 4 and the third at row 4. It also makes the 1-bit and 2-bit rows end inside a byte.
constexpr int kSide = 5;

struct PngKind {
    const char* name;
    int colourType;
    int bitDepth;
    bool interlaced;
    bool transparentPalette;
};

constexpr PngKind kPngKinds[] = {
    {"palette_trns.png", PNG_COLOR_TYPE_PALETTE, 2, false, true},
    {"grey_1bit.png", PNG_COLOR_TYPE_GRAY, 1, false, false},
    {"grey_alpha.png", PNG_COLOR_TYPE_GRAY_ALPHA, 8, true, false},
    {"rgba_16bit_interlaced.png", PNG_COLOR_TYPE_RGB_ALPHA, 16, true, false},
};

// Samples per pixel, from which writePng sizes its rows. The default serves grey and palette
// alike, as a palette pixel is a single index.
int channelsOf(int colourType) {
    switch (colourType) {
    case PNG_COLOR_TYPE_GRAY_ALPHA:
        return 2;
    case PNG_COLOR_TYPE_RGB:
        return 3;
    case PNG_COLOR_TYPE_RGB_ALPHA:
        return 4;
    default:
        return 1;
    }
}

bool writePng(const std::string& path, const PngKind& kind) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, kSide, kSide, kind.bitDepth, kind.colourType,
                 kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (kind.colourType == PNG_COLOR_TYPE_PALETTE) {
        // Four colours fill all that a 2-bit index can name, so no index in the pixel pattern
        // below points past the palette.
        const png_color palette[] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {255, 255, 255}};
        // A tRNS table may be shorter than its palette: entries 0 to 2 get these alphas and entry
        // 3 stays opaque.
        const png_byte alpha[] = {255, 128, 0};
        png_set_PLTE(png, info, palette, 4);
        if (kind.transparentPalette) {
            png_set_tRNS(png, info, alpha, 3, nullptr);
        }
    }
    png_write_info(png, info);
    // Each row takes whole bytes, so the bits are rounded up: 5 pixels of 2 bits are 10 bits and
    // take (10 + 7) / 8 = 2 bytes, while 16-bit RGBA takes 320 bits, or 40 bytes.
    const size_t rowBytes =
        (static_cast<size_t>(kSide) * channelsOf(kind.colourType) * kind.bitDepth + 7) / 8;
    std::vector<png_byte> pixels(rowBytes * kSide);
    for (size_t i = 0; i < pixels.size(); ++i) {
        pixels[i] = static_cast<png_byte>(i * 73 + 11);
    }
    std::vector<png_bytep> rows(kSide);
    for (int y = 0; y < kSide; ++y) {
        rows[y] = pixels.data() + rowBytes * static_cast<size_t>(y);
    }
    // Goes over the rows as often as interlacing asks, so an Adam7 kind needs no pass loop here.
    png_write_image(png, rows.data());
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may reach the disk only at the close, so its result counts too.
    return std::fclose(file) == 0;
}

struct JpegKind {
    const char* name;
    J_COLOR_SPACE space;
    int components;
    bool progressive;
    bool fullChroma;
    int restartRows;
};

constexpr JpegKind kJpegKinds[] = {
    {"grey.jpg", JCS_GRAYSCALE, 1, false, false, 0},
    {"progressive.jpg", JCS_RGB, 3, true, false, 0},
    {"full_chroma_restarts.jpg", JCS_RGB, 3, false, true, 1},
    {"cmyk.jpg", JCS_CMYK, 4, false, false, 0},
};

bool writeJpeg(const std::string& path, const JpegKind& kind) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        return false;
    }
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = kSide * 3;
    info.image_height = kSide * 2;
    info.input_components = kind.components;
    info.in_color_space = kind.space;
    // The defaults depend on in_color_space, so that is set first; they also reset sampling and
    // scans, so the kind's own changes come after.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 50, TRUE);
    if (kind.progressive) {
        jpeg_simple_progression(&info);
    }
    if (kind.fullChroma) {
        // RGB input is stored as YCbCr, by default with colour at half resolution both ways; a
        // factor of 1 for every component keeps it whole.
        for (int c = 0; c < info.num_components; ++c) {
            info.comp_info[c].h_samp_factor = 1;
            info.comp_info[c].v_samp_factor = 1;
        }
    }
    // Counted in rows of MCUs, 0 meaning no markers. Without subsampling an MCU is 8 x 8, so the
    // 10 lines make two such rows with one marker between them; with subsampling a single 16 x 16
    // MCU would hold the whole picture.
    info.restart_in_rows = kind.restartRows;
    jpeg_start_compress(&info, TRUE);
    const size_t stride = static_cast<size_t>(info.image_width) * static_cast<size_t>(kind.components);
    std::vector<JSAMPLE> row(stride);
    while (info.next_scanline < info.image_height) {
        for (size_t i = 0; i < stride; ++i) {
            row[i] = static_cast<JSAMPLE>(i * 29 + info.next_scanline * 41);
        }
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(file) == 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s CORPUS\n", argv[0]);
        return 2;
    }
    const std::string corpus = std::string(argv[1]) + "/";
    bool ok = true;
    for (const PngKind& kind : kPngKinds) {
        // The write stands before "&& ok", so one failure does not keep the later seeds from being
        // tried.
        ok = writePng(corpus + "png/" + kind.name, kind) && ok;
    }
    for (const JpegKind& kind : kJpegKinds) {
        ok = writeJpeg(corpus + "jpeg/" + kind.name, kind) && ok;
    }
    if (!ok) {
        std::fprintf(stderr, "%s: cannot write the seeds under %s (do png/ and jpeg/ exist?)\n", argv[0],
                     argv[1]);
        return 1;
    }
    return 0;
}
