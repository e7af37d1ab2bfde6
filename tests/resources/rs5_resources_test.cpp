// rs5.zrd's resources through its exports: dUpdate loads the five textures and
// 58 models in their order, a second dUpdate replaces them, dShutDown releases
// them, and a dUpdate after dShutDown loads everything again, JPEG included. A
// file that is not a regular file is a missing file.

#include <gtest/gtest.h>

#include <GL/gl.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/abi/exports.h"
#include "engine/abi/host_records.h"
#include "platform/module.h"
#include "tests/fixtures/fixtures.h"
#include "tests/support/gl_recorder.h"
#include "tests/support/named_pipe.h"

namespace {

using glrec::Fn;
using glrec::Recorder;

// The global textures in load order.
const char* const kTextureFiles[] = {"flatwalkway.png", "stepwalkway.png", "nrailing3.png", "zrrb.png",
                                     "zrchain.png"};

// The model files in load order (a file listed twice is loaded twice).
std::vector<std::string> modelOrder() {
  std::vector<std::string> order = {"rs5cp"};
  for (int type = 0; type <= 4; ++type) {
    for (int model = 0; model <= 3; ++model) {
      order.push_back("rs1c" + std::to_string(type) + "s" + std::to_string(model));
    }
  }
  for (const char* name :
       {"rs5ct1", "rs5ct2", "rs5ct3", "rs5ct1a", "rs5ct2a", "rs5ct3a", "rs3plate", "rs1ctf", "rs1lhc1", "rs1lhc2",
        "rs5brkl", "rs5brkm", "rs5brkh", "rs1sbh", "rs1sbh", "rs1sbhl", "rs1sbhl", "rs1sbhr", "rs1sbhr", "rs4wh",
        "rs4wm", "rs4wl", "rs4wb", "rs1lthw", "rs3lmh", "rs3lmh", "rs5liml", "rs5limm", "rs5limh", "rs4wl", "rs4wm",
        "rs4wb", "rs1lthw", "rs1roadwheel", "rs1guidewheel", "rs1upstopwheel", "testtube"}) {
    order.push_back(name);
  }
  return order;
}

class Rs5Resources : public testing::Test {
 protected:
  void SetUp() override {
    Recorder::instance().reset();
    folder_ = fixtures::tempPath("rs5_resources/");
    for (const char* sub : {"", "Styles", "Styles/Textures", "Styles/Models"}) {
      mkdir((folder_ + sub).c_str(), 0755);
    }
    writeData();
    module_ = platform::LoadLibraryA(ZR_RS5_MODULE);
    ASSERT_NE(module_, nullptr);
    update_ = platform::procAs<engine::DUpdateFn>(platform::GetProcAddress(module_, "dUpdate"));
    shutDown_ = platform::procAs<engine::DShutDownFn>(platform::GetProcAddress(module_, "dShutDown"));
    ASSERT_TRUE(update_ != nullptr && shutDown_ != nullptr);
    context_ = std::make_unique<engine::HostContext>();
    capabilities_.autoMipmaps = 1;
    context_->glCapabilities = &capabilities_;
    std::snprintf(context_->dataFolder, sizeof context_->dataFolder, "%s", folder_.c_str());
  }

  void TearDown() override {
    if (module_ != nullptr) {
      shutDown_();
      platform::FreeLibrary(module_);
    }
    std::filesystem::remove_all(folder_);
  }

  // Texture i is (1 << i) pixels wide; model file k's first vertex lies at x = k.
  void writeData() {
    for (int i = 0; i < 5; ++i) {
      fixtures::PngSpec spec;
      spec.width = 1u << i;
      spec.height = 2;
      spec.data = fixtures::Bytes(spec.width * 2 * 3, 0x33);
      fixtures::writeFile(folder_ + "Styles/Textures/" + kTextureFiles[i], fixtures::pngBytes(spec));
    }
    for (const std::string& name : modelOrder()) {
      if (fileIds_.count(name) != 0) continue;
      const float id = static_cast<float>(fileIds_.size());
      fileIds_[name] = id;
      // The plate's group names a JPEG texture in the models folder.
      engine::ModelGroup group = fixtures::triangleGroup(
          {fixtures::vertex(id, 0, 0), fixtures::vertex(id, 1, 0), fixtures::vertex(id, 0, 1)}, {0, 1, 2},
          name == "rs5cp" ? "plate.jpg" : "");
      fixtures::writeFile(folder_ + "Styles/Models/" + name + ".kzm", fixtures::kzmBytes(32, {group}));
    }
    fixtures::writeFile(folder_ + "Styles/Models/plate.jpg",
                        fixtures::jpegBytes(32, 8, 3, fixtures::patternRgb(32, 8)));
  }

  // The widths of the textures uploaded, in upload order.
  static std::vector<int> uploadedWidths() {
    std::vector<int> widths;
    for (const glrec::Call& call : Recorder::instance().calls()) {
      if (call.fn == Fn::glTexImage2D) widths.push_back(call.intArg(3));
      if (call.fn == Fn::gluBuild2DMipmaps) widths.push_back(call.intArg(2));
    }
    return widths;
  }

  // The first vertex x of each list compiled, in compile order.
  static std::vector<float> compiledModelIds() {
    std::vector<float> ids;
    for (const glrec::Call& call : Recorder::instance().calls()) {
      if (call.fn != Fn::glNewList) continue;
      auto prims = glrec::primitives(Recorder::instance().expandList(static_cast<GLuint>(call.intArg(0))));
      ids.push_back(prims.empty() ? -1.0f : static_cast<float>(prims[0].vertices[0].object[0]));
    }
    return ids;
  }

  std::vector<float> expectedModelIds() const {
    std::vector<float> ids;
    for (const std::string& name : modelOrder()) ids.push_back(fileIds_.at(name));
    return ids;
  }

  std::string folder_;
  std::map<std::string, float> fileIds_;
  platform::ModuleHandle module_ = nullptr;
  engine::DUpdateFn update_ = nullptr;
  engine::DShutDownFn shutDown_ = nullptr;
  engine::GlCapabilities capabilities_{};
  std::unique_ptr<engine::HostContext> context_;
};

TEST_F(Rs5Resources, UpdateLoadsTheTexturesThenTheModelsInOrder) {
  ASSERT_EQ(modelOrder().size(), 58u);
  EXPECT_EQ(update_(context_.get()), 0);
  // The five global textures, then the plate's JPEG group texture (32 wide).
  EXPECT_EQ(uploadedWidths(), (std::vector<int>{1, 2, 4, 8, 16, 32}));
  EXPECT_EQ(compiledModelIds(), expectedModelIds());
  EXPECT_EQ(Recorder::instance().listCount(), 58u);
  EXPECT_EQ(Recorder::instance().textureCount(), 6u);
}

TEST_F(Rs5Resources, ASecondUpdateReplacesWhatWasLoaded) {
  update_(context_.get());
  Recorder::instance().clearCalls();
  update_(context_.get());
  EXPECT_EQ(compiledModelIds(), expectedModelIds());
  EXPECT_EQ(Recorder::instance().listCount(), 58u);
  EXPECT_EQ(Recorder::instance().textureCount(), 6u);
  EXPECT_EQ(glrec::countOf(Recorder::instance().calls(), Fn::glDeleteTextures), 6u);
}

TEST_F(Rs5Resources, ShutDownReleasesAndALaterUpdateLoadsAgain) {
  update_(context_.get());
  // The global textures' names, in load order.
  std::vector<int> names;
  for (const glrec::Call& call : Recorder::instance().calls()) {
    if (call.fn == Fn::glBindTexture && names.size() < 5) names.push_back(call.intArg(1));
  }
  ASSERT_EQ(names.size(), 5u);
  Recorder::instance().clearCalls();
  shutDown_();
  // Released in the order flatwalkway, nrailing3, zrrb, zrchain, stepwalkway;
  // the models' group textures after them.
  std::vector<int> deleted;
  for (const glrec::Call& call : Recorder::instance().calls()) {
    if (call.fn == Fn::glDeleteTextures) deleted.push_back(call.intArg(1));
  }
  ASSERT_GE(deleted.size(), 5u);
  EXPECT_EQ(std::vector<int>(deleted.begin(), deleted.begin() + 5),
            (std::vector<int>{names[0], names[2], names[3], names[4], names[1]}));
  EXPECT_EQ(Recorder::instance().listCount(), 0u);
  EXPECT_EQ(Recorder::instance().textureCount(), 0u);
  shutDown_();  // nothing left to release
  Recorder::instance().clearCalls();
  update_(context_.get());
  EXPECT_EQ(uploadedWidths(), (std::vector<int>{1, 2, 4, 8, 16, 32}));  // the JPEG too
  EXPECT_EQ(Recorder::instance().listCount(), 58u);
}

TEST_F(Rs5Resources, AnEmptyDataFolderLoadsNothing) {
  std::snprintf(context_->dataFolder, sizeof context_->dataFolder, "%s", "/nonexistent/zr-data/");
  EXPECT_EQ(update_(context_.get()), 0);
  EXPECT_EQ(Recorder::instance().textureCount(), 0u);
  EXPECT_EQ(Recorder::instance().listCount(), 0u);
}

TEST_F(Rs5Resources, AnUpdateWithATooLongFolderEmptiesWhatWasLoaded) {
  update_(context_.get());
  // 250 characters leave no room for "Styles\Models\rs5cp.kzm" in the path buffer.
  std::string folder(250, 'x');
  std::snprintf(context_->dataFolder, sizeof context_->dataFolder, "/%s/", folder.c_str());
  EXPECT_EQ(update_(context_.get()), 0);
  EXPECT_EQ(Recorder::instance().textureCount(), 0u);
  EXPECT_EQ(Recorder::instance().listCount(), 0u);
}

// A named pipe in place of a texture and of a model, and a folder in place of
// another of each, are missing files: dUpdate neither waits on the pipes nor
// loads anything from them, and loads every other file.
TEST_F(Rs5Resources, APipeOrFolderInPlaceOfAFileIsAMissingFile) {
  const std::string textures = folder_ + "Styles/Textures/", models = folder_ + "Styles/Models/";
  for (const std::string& path : {textures + "stepwalkway.png", textures + "zrrb.png", models + "rs5ct2.kzm",
                                  models + "rs1lhc1.kzm"}) {
    std::filesystem::remove(path);
  }
  testsupport::NamedPipe texturePipe(textures + "stepwalkway.png");
  testsupport::NamedPipe modelPipe(models + "rs5ct2.kzm");
  ASSERT_TRUE(texturePipe.made() && modelPipe.made());
  std::filesystem::create_directory(textures + "zrrb.png");
  std::filesystem::create_directory(models + "rs1lhc1.kzm");

  EXPECT_EQ(update_(context_.get()), 0);
  EXPECT_FALSE(texturePipe.heldAReader()) << "dUpdate waited on the texture's pipe";
  EXPECT_FALSE(modelPipe.heldAReader()) << "dUpdate waited on the model's pipe";
  // Textures 1 (2 wide) and 3 (8 wide) are missing.
  EXPECT_EQ(uploadedWidths(), (std::vector<int>{1, 4, 16, 32}));
  std::vector<float> loaded;
  for (const std::string& name : modelOrder()) {
    if (name != "rs5ct2" && name != "rs1lhc1") loaded.push_back(fileIds_.at(name));
  }
  EXPECT_EQ(compiledModelIds(), loaded);
}

}  // namespace
