// Rewrites a PNG as an indexed one of at most 256 colours, in place, so the
// README's screenshots stay small: the colours are split by median cut over
// a histogram of 6 bits a channel, each box's weighted mean taken as its
// palette entry and every pixel drawn with the entry nearest to it.
// Built and run by scripts/screens: png_palette FILE.png...
#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int kBits = 6, kLevels = 1 << kBits, kBuckets = kLevels * kLevels * kLevels;
constexpr int kPaletteSize = 256;

int Bucket(const png_byte* p) { return ((p[0] >> 2) << 12) | ((p[1] >> 2) << 6) | (p[2] >> 2); }

struct Box {
  std::vector<int> buckets;  // the histogram's non-empty buckets inside it
  long weight = 0;
  int widest = 0, span = 0;  // its longest channel and that channel's range
};

int Channel(int bucket, int c) { return (bucket >> (6 * (2 - c))) & (kLevels - 1); }

void Measure(Box& box, const std::vector<long>& histogram) {
  box.weight = 0;
  int lo[3] = {kLevels, kLevels, kLevels}, hi[3] = {-1, -1, -1};
  for (const int b : box.buckets) {
    box.weight += histogram[static_cast<std::size_t>(b)];
    for (int c = 0; c < 3; ++c) {
      lo[c] = std::min(lo[c], Channel(b, c));
      hi[c] = std::max(hi[c], Channel(b, c));
    }
  }
  box.span = -1;
  for (int c = 0; c < 3; ++c)
    if (hi[c] - lo[c] > box.span) box.span = hi[c] - lo[c], box.widest = c;
}

// Boxes wide in colour are split before heavy ones, so a faint gradient over
// much of the screen keeps enough steps not to show rings.
double Priority(const Box& box) { return std::sqrt(static_cast<double>(box.weight)) * box.span * box.span; }

bool Shrink(const char* path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path))
    return std::fprintf(stderr, "%s: %s\n", path, image.message), false;
  image.format = PNG_FORMAT_RGB;
  std::vector<png_byte> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr))
    return std::fprintf(stderr, "%s: %s\n", path, image.message), false;
  const std::size_t pixels = static_cast<std::size_t>(image.width) * image.height;

  std::vector<long> histogram(kBuckets, 0);
  std::vector<std::array<long, 3>> sums(kBuckets, {0, 0, 0});
  for (std::size_t i = 0; i < pixels; ++i) {
    const png_byte* p = &rgb[3 * i];
    const auto b = static_cast<std::size_t>(Bucket(p));
    ++histogram[b];
    for (int c = 0; c < 3; ++c) sums[b][static_cast<std::size_t>(c)] += p[c];
  }
  std::vector<Box> boxes(1);
  for (int b = 0; b < kBuckets; ++b)
    if (histogram[static_cast<std::size_t>(b)]) boxes[0].buckets.push_back(b);
  Measure(boxes[0], histogram);
  // Split the heaviest box that still has a range until the palette is full.
  while (static_cast<int>(boxes.size()) < kPaletteSize) {
    Box* split = nullptr;
    for (Box& box : boxes)
      if (box.span > 0 && (!split || Priority(box) > Priority(*split))) split = &box;
    if (!split) break;
    const int c = split->widest;
    std::sort(split->buckets.begin(), split->buckets.end(),
              [c](int a, int b) { return Channel(a, c) < Channel(b, c); });
    long half = 0, running = 0;
    for (const int b : split->buckets) half += histogram[static_cast<std::size_t>(b)];
    half /= 2;
    std::size_t cut = 1;
    for (; cut < split->buckets.size(); ++cut) {
      running += histogram[static_cast<std::size_t>(split->buckets[cut - 1])];
      if (running >= half) break;
    }
    cut = std::min(cut, split->buckets.size() - 1);
    Box upper;
    upper.buckets.assign(split->buckets.begin() + static_cast<long>(cut), split->buckets.end());
    split->buckets.resize(cut);
    Measure(*split, histogram);
    Measure(upper, histogram);
    boxes.push_back(std::move(upper));
  }

  std::vector<png_byte> palette(3 * boxes.size());
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    std::array<long, 3> total{0, 0, 0};
    for (const int b : boxes[i].buckets)
      for (std::size_t c = 0; c < 3; ++c) total[c] += sums[static_cast<std::size_t>(b)][c];
    for (std::size_t c = 0; c < 3; ++c)
      palette[3 * i + c] = static_cast<png_byte>(boxes[i].weight ? total[c] / boxes[i].weight : 0);
  }
  // A light ordered dither over the mapping, so the faint glows on the
  // ground fade smoothly instead of in rings.
  constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  std::vector<int> nearest(kBuckets, -1);
  std::vector<png_byte> indices(pixels);
  for (std::size_t i = 0; i < pixels; ++i) {
    const std::size_t x = i % image.width, y = i / image.width;
    const int shift = (kBayer[y % 4][x % 4] - 8) / 8;  // -1 .. +0
    png_byte p[3];
    for (std::size_t c = 0; c < 3; ++c) p[c] = static_cast<png_byte>(std::clamp(rgb[3 * i + c] + shift, 0, 255));
    int& entry = nearest[static_cast<std::size_t>(Bucket(p))];
    if (entry < 0) {
      long best = -1;
      for (std::size_t k = 0; k < boxes.size(); ++k) {
        long d = 0;
        for (std::size_t c = 0; c < 3; ++c) {
          const long e = static_cast<long>(p[c]) - palette[3 * k + c];
          d += e * e;
        }
        if (best < 0 || d < best) best = d, entry = static_cast<int>(k);
      }
    }
    indices[i] = static_cast<png_byte>(entry);
  }

  png_image out{};
  out.version = PNG_IMAGE_VERSION;
  out.width = image.width;
  out.height = image.height;
  out.format = PNG_FORMAT_RGB_COLORMAP;
  out.colormap_entries = static_cast<png_uint_32>(boxes.size());
  if (!png_image_write_to_file(&out, path, 0, indices.data(), 0, palette.data()))
    return std::fprintf(stderr, "%s: %s\n", path, out.message), false;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  bool ok = argc > 1;
  for (int i = 1; i < argc; ++i) ok = Shrink(argv[i]) && ok;
  return ok ? 0 : 1;
}
