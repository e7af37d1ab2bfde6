/*
 * Drives the Win32-shaped calls from a script for tests: builder calls append steps in the order
 * the program is expected to ask for them, and each frontend call consumes the next step if it
 * matches. The constructor installs this object as the current frontend and the destructor
 * restores the previous one, so lifetimes must nest. A mismatch is recorded with a description of
 * the expected step, and the call gets a harmless default so the program can carry on. Message
 * boxes, opened dialog ids and file dialog requests are also logged for later checks.
 */
#include "platform/win32/scripted_frontend.h"

#include <cstdio>
#include <cstdlib>

namespace platform::win32 {

ScriptedFrontend::ScriptedFrontend() : previous_(setFrontend(this)) {}

ScriptedFrontend::~ScriptedFrontend() { setFrontend(previous_); }

ScriptedFrontend& ScriptedFrontend::add(Step step) {
  // Returning *this lets builder calls be chained.
  steps_.push_back(std::move(step));
  return *this;
}

ScriptedFrontend& ScriptedFrontend::answer(int reply) {
  Step step(Step::Answer);
  step.reply = reply;
  return add(std::move(step));
}

namespace {

DialogAction actionOf(DialogAction::Kind kind, int controlId, int index = -1,
                      std::string text = {}) {
  DialogAction action;
  action.kind = kind;
  action.controlId = controlId;
  action.index = index;
  action.text = std::move(text);
  return action;
}

}  // namespace

ScriptedFrontend& ScriptedFrontend::click(int dialogId, int controlId) {
  Step step(Step::Act, dialogId);
  step.action = actionOf(DialogAction::Click, controlId);
  return add(std::move(step));
}

ScriptedFrontend& ScriptedFrontend::select(int dialogId, int listId, int index) {
  Step step(Step::Act, dialogId);
  step.action = actionOf(DialogAction::Select, listId, index);
  return add(std::move(step));
}

ScriptedFrontend& ScriptedFrontend::type(int dialogId, int editId, std::string text) {
  Step step(Step::Act, dialogId);
  step.action = actionOf(DialogAction::Type, editId, -1, std::move(text));
  return add(std::move(step));
}

ScriptedFrontend& ScriptedFrontend::escape(int dialogId) {
  Step step(Step::Act, dialogId);
  step.action = actionOf(DialogAction::Escape, 0);
  return add(std::move(step));
}

ScriptedFrontend& ScriptedFrontend::systemClose(int dialogId) {
  Step step(Step::Act, dialogId);
  step.action = actionOf(DialogAction::SystemClose, 0);
  return add(std::move(step));
}

ScriptedFrontend& ScriptedFrontend::inspect(int dialogId,
                                            std::function<void(const Window&)> check) {
  Step step(Step::Inspect, dialogId);
  step.check = std::move(check);
  return add(std::move(step));
}

ScriptedFrontend& ScriptedFrontend::chooseFiles(std::string folder,
                                                std::vector<std::string> names) {
  Step step(Step::Files);
  step.files.folder = std::move(folder);
  step.files.names = std::move(names);
  return add(std::move(step));
}

ScriptedFrontend& ScriptedFrontend::cancelFiles() { return add(Step(Step::CancelFiles)); }

bool ScriptedFrontend::nextIs(Step::Kind kind, int dialogId) const {
  if (next_ >= steps_.size()) return false;
  const Step& step = steps_[next_];
  // Act and Inspect steps must also name the asking dialog's id; the other kinds match any caller.
  bool dialogStep = kind == Step::Act || kind == Step::Inspect;
  return step.kind == kind && (!dialogStep || step.dialogId == dialogId);
}

std::string ScriptedFrontend::describeNext() const {
  if (next_ >= steps_.size()) return "the end of the script";
  // Indexed by step.kind, so the order must follow the numbering of Step's kinds.
  static const char* const names[] = {"a message box answer", "a dialog action", "an inspection",
                                      "a file choice", "a file dialog cancel"};
  const Step& step = steps_[next_];
  // Steps are reported 1-based: the first is "step 1".
  std::string text = std::string("step ") + std::to_string(next_ + 1) + " (" + names[step.kind];
  if (step.kind == Step::Act || step.kind == Step::Inspect) {
    text += " in dialog " + std::to_string(step.dialogId);
  }
  return text + ")";
}

std::vector<std::string> ScriptedFrontend::errors() const {
  std::vector<std::string> all = errors_;
  // A script not used up counts as an error naming the first step left.
  if (next_ < steps_.size()) all.push_back("unused: " + describeNext());
  return all;
}

int ScriptedFrontend::showMessageBox(const char* text, const char* caption, UINT type) {
  messages.push_back({text, caption, type});
  bool yesNo = (type & MB_TYPEMASK) == MB_YESNO;
  // Without an answer step the box records an error and returns IDNO for Yes/No boxes and IDOK
  // otherwise; no step is consumed.
  if (!nextIs(Step::Answer)) {
    errors_.push_back(std::string("message box \"") + text + "\" met " + describeNext());
    return yesNo ? IDNO : IDOK;
  }
  return steps_[next_++].reply;
}

void ScriptedFrontend::dialogOpened(const Window& dialog) {
  dialogsOpened.push_back(dialog.resource->id);
}

DialogAction ScriptedFrontend::nextAction(const Window& dialog) {
  int id = dialog.resource->id;
  while (nextIs(Step::Inspect, id)) steps_[next_++].check(dialog);
  if (nextIs(Step::Act, id)) {
    // A scripted action resets the count of unscripted fallbacks.
    unscriptedActions_ = 0;
    return steps_[next_++].action;
  }
  errors_.push_back("dialog " + std::to_string(id) + " waited for input and met " + describeNext());
  // Escape and the system menu's close end every well-behaved dialog; a dialog
  // that ignores both would otherwise keep a test waiting forever.
  if (++unscriptedActions_ > 8) {
    std::fprintf(stderr, "scripted frontend: dialog %d does not close\n", id);
    std::abort();
  }
  // Fallbacks alternate, odd counts giving Escape and even ones SystemClose; the ninth in a row
  // aborts above.
  return actionOf(unscriptedActions_ % 2 ? DialogAction::Escape : DialogAction::SystemClose, 0);
}

bool ScriptedFrontend::chooseFiles(const FileDialogRequest& request, FileChoice& choice) {
  // Every request is logged, even when no step matches it.
  fileDialogs.push_back({request, request.title});
  if (nextIs(Step::Files)) {
    choice = steps_[next_++].files;
    return true;
  }
  if (nextIs(Step::CancelFiles)) {
    ++next_;
    return false;
  }
  // An unmatched file dialog is treated as cancelled.
  errors_.push_back(std::string("file dialog \"") + request.title + "\" met " + describeNext());
  return false;
}

}  // namespace platform::win32
