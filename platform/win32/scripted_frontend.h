#pragma once
// The scripted form of the stand-in layer, for tests: a queue of what the user
// does (answers to message boxes, actions in dialogs, choices in file dialogs),
// and a record of everything the program showed. A step that does not fit what
// the program shows is recorded as an error and answered with a cancel, so a
// wrong flow ends instead of hanging.

#include <functional>
#include <string>
#include <vector>

#include "platform/win32/frontend.h"

namespace platform::win32 {

class ScriptedFrontend : public Frontend {
 public:
  struct ShownMessage {
    std::string text;
    std::string caption;
    UINT type;
  };
  struct ShownFileDialog {
    FileDialogRequest request;
    std::string title;
  };

  // Installs itself as the layer's frontend for its lifetime.
  ScriptedFrontend();
  ~ScriptedFrontend() override;
  ScriptedFrontend(const ScriptedFrontend&) = delete;
  ScriptedFrontend& operator=(const ScriptedFrontend&) = delete;

  // Steps, consumed in order.
  ScriptedFrontend& answer(int reply);  // the next message box
  ScriptedFrontend& click(int dialogId, int controlId);
  ScriptedFrontend& select(int dialogId, int listId, int index);
  ScriptedFrontend& type(int dialogId, int editId, std::string text);
  ScriptedFrontend& escape(int dialogId);
  ScriptedFrontend& systemClose(int dialogId);
  // Runs `check` on the open dialog when it is the next step, then goes on.
  ScriptedFrontend& inspect(int dialogId, std::function<void(const Window&)> check);
  ScriptedFrontend& chooseFiles(std::string folder, std::vector<std::string> names);
  ScriptedFrontend& cancelFiles();

  // What the program showed, in order.
  std::vector<ShownMessage> messages;
  std::vector<ShownFileDialog> fileDialogs;
  std::vector<int> dialogsOpened;
  // Script mismatches and steps left over; empty when the flow went as scripted.
  std::vector<std::string> errors() const;

  int showMessageBox(const char* text, const char* caption, UINT type) override;
  void dialogOpened(const Window& dialog) override;
  DialogAction nextAction(const Window& dialog) override;
  bool chooseFiles(const FileDialogRequest& request, FileChoice& choice) override;

 private:
  struct Step {
    enum Kind { Answer, Act, Inspect, Files, CancelFiles };
    explicit Step(Kind stepKind, int dialog = 0) : kind(stepKind), dialogId(dialog) {}
    Kind kind;
    int dialogId;
    int reply = 0;
    DialogAction action;
    std::function<void(const Window&)> check;
    FileChoice files;
  };
  ScriptedFrontend& add(Step step);
  bool nextIs(Step::Kind kind, int dialogId = 0) const;
  std::string describeNext() const;

  std::vector<Step> steps_;
  std::size_t next_ = 0;
  int unscriptedActions_ = 0;
  std::vector<std::string> errors_;
  Frontend* previous_;
};

}  // namespace platform::win32
