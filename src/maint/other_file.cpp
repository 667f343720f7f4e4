/*
 * Both pickers ask for the drive first and hand its prefix on to the second question, so a cancel
 * returns before any name is asked for.
 */
#include "maint/other_file.h"

#include "search/program.h"
#include "store/drive_question.h"
#include "store/file_list.h"
#include "store/new_file_name.h"
#include "text/text.h"

namespace maint {

OtherFile pick_other_file(search::Program& app, const std::string& kind,
                          const std::string& extension) {
  const store::FileKind of{kind, extension};
  const store::DriveAnswer drive = store::ask_for_drive(app, of);
  if (drive.cancelled) return {true, "", ""};
  // `cancelled` is false here even when no file was picked, so a caller has to test for an empty
  // name too.
  return {false, drive.prefix, store::pick_file(app, drive.prefix, of)};
}

OtherFile name_other_file(search::Program& app, const std::string& kind,
                          const std::string& new_kind, const std::string& extension) {
  const store::DriveAnswer drive = store::ask_for_drive(app, {kind, extension});
  if (drive.cancelled) return {true, "", ""};
  // The drive question was given `kind`; this one is given `new_kind`, with the same extension.
  return {false, drive.prefix, store::name_new_file(app, drive.prefix, {new_kind, extension})};
}

bool beside_video_file(const search::Program& app, const OtherFile& chosen) {
  return text::upper_cased(chosen.prefix) == text::upper_cased(app.file.prefix);
}

}  // namespace maint
