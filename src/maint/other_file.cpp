/*
 * Asks for a drive and then a file name while the shell's kind word and list extension are swapped
 * for those of another kind of file. Both choosers hold a KindOfFile for their whole length, so
 * the questions read the swapped values and the old ones return on each way out.
 */
#include "maint/other_file.h"

#include "app/app.h"
#include "store/drive_question.h"
#include "store/file_list.h"
#include "store/new_file_name.h"
#include "text/text.h"

namespace maint {
namespace {

// The kind word and the file-list extension for the questions; the video file's back after.
class KindOfFile {
 public:
  // The members are set in the order they are declared: shell_ must stay first, because the two
  // saved strings are read through it.
  KindOfFile(App& app, const std::string& kind, const std::string& extension)
      : shell_(app.shell), word_(shell_.file_kind_word), extension_(shell_.file_list_extension) {
    shell_.file_kind_word = kind;
    shell_.file_list_extension = extension;
  }
  ~KindOfFile() {
    shell_.file_kind_word = word_;
    shell_.file_list_extension = extension_;
  }
  // Changes the word only; the destructor still puts back the word saved at the start, not the one
  // replaced here.
  void name(const std::string& kind) { shell_.file_kind_word = kind; }

 private:
  shell::State& shell_;
  std::string word_, extension_;
};

}  // namespace

OtherFile pick_other_file(App& app, const std::string& kind, const std::string& extension) {
  KindOfFile as(app, kind, extension);
  const store::DriveAnswer drive = store::ask_for_drive(app);
  if (drive.cancelled) return {true, "", ""};
  // The name is picked before the destructor of `as` runs, so the list still sees the swapped
  // extension. An empty name is passed on with cancelled false, which callers must test
  // separately.
  return {false, drive.prefix, store::pick_file(app, drive.prefix)};
}

OtherFile name_other_file(App& app, const std::string& kind, const std::string& new_kind,
                          const std::string& extension) {
  KindOfFile as(app, kind, extension);
  const store::DriveAnswer drive = store::ask_for_drive(app);
  if (drive.cancelled) return {true, "", ""};
  as.name(new_kind);
  return {false, drive.prefix, store::name_new_file(app, drive.prefix)};
}

bool beside_video_file(const App& app, const OtherFile& chosen) {
  return text::upper_cased(chosen.prefix) == text::upper_cased(app.file.prefix);
}

}  // namespace maint
