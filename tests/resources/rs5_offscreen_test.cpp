// rs5.zrd on Mesa's offscreen OpenGL with the generated sample data: every
// model and texture loads, no call leaves an OpenGL error, and the models
// draw.

#include <gtest/gtest.h>

#include <GL/gl.h>

#include <filesystem>
#include <memory>
#include <string>

#include "host/core/host_environment.h"
#include "host/core/plugin_module.h"
#include "host/offscreen/model_sheet.h"
#include "host/offscreen/offscreen.h"
#include "host/sampledata/sample_data.h"
#include "tests/fixtures/fixtures.h"

namespace {

// The five global textures and the model groups' own: the concrete JPEG of
// the two plates, the BMP of the high brake, and the TGA of the tyres of
// rs4wh, rs4wm and rs4wl (the last two loaded twice) and of both rs1lthw objects.
constexpr int kTexturesAfterUpdate = 5 + 2 + 1 + 1 + 2 + 2 + 2;

int textureCount() {
  int count = 0;
  for (GLuint name = 1; name < 256; ++name) count += glIsTexture(name) ? 1 : 0;
  return count;
}

class Rs5Offscreen : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(context_.ok());
    std::string error;
    ASSERT_TRUE(sampledata::writeRs5Data(folder_, error)) << error;
    module_ = host::PluginModule::load(ZR_RS5_MODULE, error);
    ASSERT_NE(module_, nullptr) << error;
    ASSERT_TRUE(environment_.setDataFolder(folder_));
    module_->exports().dInit();
  }
  void TearDown() override {
    if (module_ != nullptr) module_->exports().dShutDown();
    std::filesystem::remove_all(folder_);
  }

  const host::PluginExports& plugin() const { return module_->exports(); }

  offscreen::OffscreenContext context_{64, 64};
  std::string folder_ = fixtures::tempPath("rs5_offscreen");
  std::unique_ptr<host::PluginModule> module_;
  host::HostEnvironment environment_;
};

TEST_F(Rs5Offscreen, UpdateLoadsEverySampleFileWithoutAnOpenGLError) {
  EXPECT_EQ(plugin().dUpdate(environment_.context()), 0);
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_EQ(offscreen::displayLists().size(), 58u);
  EXPECT_EQ(textureCount(), kTexturesAfterUpdate);

  plugin().dShutDown();
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_TRUE(offscreen::displayLists().empty());
  EXPECT_EQ(textureCount(), 0);

  // A dUpdate after dShutDown loads everything again, the JPEG included.
  plugin().dUpdate(environment_.context());
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
  EXPECT_EQ(offscreen::displayLists().size(), 58u);
  EXPECT_EQ(textureCount(), kTexturesAfterUpdate);
}

TEST_F(Rs5Offscreen, TheModelListsDraw) {
  plugin().dUpdate(environment_.context());
  const std::vector<GLuint> lists = offscreen::displayLists();
  ASSERT_FALSE(lists.empty());
  // Each list alone fills the 64-pixel context; it must show something
  // besides the background.
  for (GLuint list : lists) {
    offscreen::drawModelSheet({list}, 64);
    const std::vector<std::uint8_t>& pixels = context_.pixels();
    const std::uint8_t* corner = pixels.data();
    bool drawn = false;
    for (std::size_t i = 0; i < pixels.size() && !drawn; i += 4) drawn = pixels[i] != corner[0] || pixels[i + 2] != corner[2];
    EXPECT_TRUE(drawn) << "list " << list;
  }
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
