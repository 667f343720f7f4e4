#pragma once
// B(I)ography in the Entry view: the biographies of an entry's director and leads, looked up
// by name in the biography table and read from the biography file ZNX.BIO, shown in the text
// viewer.

namespace info {
struct Program;
}
namespace store {
struct RecordBuffer;
}

namespace info {

// Shows the biographies of the record's Director, Male Lead and Female Lead under the title
// "Bios for " and the record's title, and returns when the user leaves the viewer or gives up
// at the screen that asks for the program disk. The program disk may have been in the drive
// meanwhile: the caller opens its video file again before it shows the entry.
void show_biographies(Program& app, const store::RecordBuffer& record);

}  // namespace info
