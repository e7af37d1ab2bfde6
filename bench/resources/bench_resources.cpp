// Image loading against a bare decode of the same file, the two alternating
// on thread CPU time, and rs5's dUpdate. The bare decode is the floor: the
// library alone decoding the file into an uninitialised buffer in the layout
// loadImage produces, 4-byte pixels with alpha 255, the library filling in
// the alpha as it goes. After the runs the minimum and median ratio of
// loadImage to the bare decode is printed for PNG and JPEG (the goal is at
// most 1.15).

#include <benchmark/benchmark.h>
#include <jpeglib.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/paired_timing.h"
#include "engine/resources/texture.h"
#include "host/core/host_environment.h"
#include "host/core/plugin_module.h"
#include "host/offscreen/offscreen.h"
#include "host/sampledata/sample_data.h"
#include "tests/fixtures/fixtures.h"

namespace {

// The side of the square images: 1024, a check run's 64.
std::uint32_t imageSide() { return paired_timing::byRunKind(1024u, 1024u, 64u); }

// The two files, written once.
struct ImageFiles {
  std::string png = fixtures::tempPath("bench.png");
  std::string jpeg = fixtures::tempPath("bench.jpg");
  ImageFiles() {
    const std::uint32_t side = imageSide();
    const fixtures::Bytes rgb = fixtures::patternRgb(side, side, 7);
    fixtures::PngSpec spec;
    spec.width = side;
    spec.height = side;
    spec.data = rgb;
    fixtures::writeFile(png, fixtures::pngBytes(spec));
    fixtures::writeFile(jpeg, fixtures::jpegBytes(side, side, 3, rgb, 90));
  }
  ~ImageFiles() {
    std::remove(png.c_str());
    std::remove(jpeg.c_str());
  }
};

const ImageFiles& files() {
  static ImageFiles instance;
  return instance;
}

// A pixel buffer as the loader allocates it: uninitialised, never cleared.
using PixelBuffer = std::unique_ptr<std::uint8_t[]>;

// libpng alone: the rows of the file into one buffer, an opaque alpha byte
// after each pixel of a file without alpha.
bool barePng(const std::string& path, PixelBuffer& out) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return false;
  }
  png_init_io(png, file);
  png_read_info(png, info);
  if ((png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) == 0) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  png_read_update_info(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  const std::size_t rowBytes = png_get_rowbytes(png, info);
  out.reset(new std::uint8_t[rowBytes * height]);
  std::vector<png_bytep> rows(height);
  for (png_uint_32 y = 0; y < height; ++y) rows[y] = out.get() + rowBytes * y;
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  return true;
}

// libjpeg-turbo alone: RGBA rows (alpha 255) of the file into one buffer.
bool bareJpeg(const std::string& path, PixelBuffer& out) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  jpeg_decompress_struct cinfo;
  jpeg_error_mgr errors;
  cinfo.err = jpeg_std_error(&errors);
  jpeg_create_decompress(&cinfo);
  jpeg_stdio_src(&cinfo, file);
  jpeg_read_header(&cinfo, TRUE);
  cinfo.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&cinfo);
  const std::size_t rowBytes = static_cast<std::size_t>(cinfo.output_width) * 4;
  out.reset(new std::uint8_t[rowBytes * cinfo.output_height]);
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = out.get() + rowBytes * cinfo.output_scanline;
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  std::fclose(file);
  return true;
}

// loadImage against the bare decode of the same file, alternating.
template <bool (*Decode)(const std::string&, PixelBuffer&)>
void loadAgainstBareDecode(benchmark::State& state, const std::string& name, const std::string& path) {
  engine::Texture texture;
  PixelBuffer pixels;
  bool ok = true;
  paired_timing::run(
      state, name, [&] { ok = texture.loadImage(path.c_str()) && ok; },
      [&] {
        pixels.reset();  // a fresh buffer each time, as loadImage frees and allocates
        ok = Decode(path, pixels) && ok;
      });
  benchmark::DoNotOptimize(texture.pixels.get());
  benchmark::DoNotOptimize(pixels.get());
  if (!ok) state.SkipWithError("a load or decode failed");
}

std::string sizeName() { return std::to_string(imageSide()) + " x " + std::to_string(imageSide()); }

void BM_LoadImagePng(benchmark::State& state) {
  loadAgainstBareDecode<barePng>(state, "PNG " + sizeName(), files().png);
}
void BM_LoadImageJpeg(benchmark::State& state) {
  loadAgainstBareDecode<bareJpeg>(state, "JPEG " + sizeName(), files().jpeg);
}

// rs5's dUpdate on the sample data: five textures and 58 models, every call
// replacing what the one before loaded.
void BM_UpdateRs5(benchmark::State& state) {
  const std::string folder = fixtures::tempPath("bench_data");
  std::string error;
  std::unique_ptr<host::PluginModule> module;
  offscreen::OffscreenContext context(64, 64);
  host::HostEnvironment environment;
  if (!sampledata::writeRs5Data(folder, error) || !context.ok() ||
      !(module = host::PluginModule::load(ZR_RS5_MODULE, error)) || !environment.setDataFolder(folder)) {
    state.SkipWithError(error.empty() ? "no offscreen context" : error.c_str());
    std::filesystem::remove_all(folder);
    return;
  }
  const host::PluginExports& plugin = module->exports();
  plugin.dInit();
  plugin.dUpdate(environment.context());  // the first call also starts up Mesa
  for (auto _ : state) plugin.dUpdate(environment.context());
  plugin.dShutDown();
  std::filesystem::remove_all(folder);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // A fixed number of pairs, whatever --benchmark_min_time says.
  const int pairs = paired_timing::pairsOf(100, 30);
  benchmark::RegisterBenchmark("LoadImagePng", BM_LoadImagePng)->Iterations(pairs)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("LoadImageJpeg", BM_LoadImageJpeg)->Iterations(pairs)->Unit(benchmark::kMillisecond);
  paired_timing::onceInCheckRun(benchmark::RegisterBenchmark("UpdateRs5", BM_UpdateRs5))
      ->Unit(benchmark::kMillisecond);
  benchmark::RunSpecifiedBenchmarks();
  paired_timing::printSummary("loadImage", "thread CPU time", 1.15);
  benchmark::Shutdown();
  return 0;
}
