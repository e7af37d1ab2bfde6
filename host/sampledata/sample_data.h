#pragma once
// Sample data for the style plug-ins: every texture and model file that any
// style's dUpdate (and dChangeColors) loads, made procedurally (no game data
// exists here), written into a data folder as "Styles/Textures/..." and
// "Styles/Models/...". Some model groups name textures of their own (JPEG, BMP
// and TGA) in the models folder. A style's files that differ from rs5's are
// rs5's shapes turned or renamed, listed by name in sample_data.cpp.

#include <string>
#include <vector>

namespace sampledata {

struct SampleFile {
  std::string relativePath;  // "Styles/Textures/zrrb.png"
  std::vector<unsigned char> bytes;
};

// Every file of the sample data folder, textures first, each file once.
std::vector<SampleFile> sampleFiles();

// Writes sampleFiles() under `dataFolder`, creating the folders. Returns
// false and says why in `error` when a folder or file cannot be written.
bool writeSampleData(const std::string& dataFolder, std::string& error);

// The names rs5's tests and benchmarks know: the same files (rs5's among them).
std::vector<SampleFile> rs5Files();
bool writeRs5Data(const std::string& dataFolder, std::string& error);

}  // namespace sampledata
