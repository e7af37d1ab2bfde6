#pragma once
// Sample data for the rs5 plug-in: every texture and model file its dUpdate
// loads, made procedurally (no game data exists here), written into a data
// folder as "Styles/Textures/..." and "Styles/Models/...". Some model groups
// name textures of their own (JPEG, BMP and TGA) in the models folder.

#include <string>
#include <vector>

namespace sampledata {

struct SampleFile {
  std::string relativePath;  // "Styles/Textures/zrrb.png"
  std::vector<unsigned char> bytes;
};

// Every file of rs5's data folder, textures first, each file once.
std::vector<SampleFile> rs5Files();

// Writes rs5Files() under `dataFolder`, creating the folders. Returns false
// and says why in `error` when a folder or file cannot be written.
bool writeRs5Data(const std::string& dataFolder, std::string& error);

}  // namespace sampledata
