#pragma once
// The pointer file: 2886 words, always read and written whole. Words 1..2884 are the index slot
// table, 2885 the entry count, 2886 the highest entry number. Part of the record layer
// (store/records.h): it keeps the image of the file as the disk holds it.

#include <string>
#include <string_view>

#include "store/video_file.h"

namespace store {

struct Program;

inline constexpr int kCountWord = kSlots + 1;
inline constexpr int kHighestWord = kSlots + 2;
inline constexpr int kPointerWords = kHighestWord;
inline constexpr int kPointerBytes = kPointerWords * 2;

std::string pointer_bytes(const VideoFile& file);
// Takes the slot table and counters from the bytes. A short file reads as zeros; a slot or
// counter outside 0..32767 (nonsense in this layout) reads as 0.
void load_pointer_bytes(VideoFile& file, std::string_view bytes);

// Writes the slot table and the two counters ("write" with the pointer file's name): the words
// that changed since the file was last read or saved, else the whole of it.
int save_counters(Program& app);
// Writes the slot table and the counters as the whole file, without the retry loop, for
// indexes made anew: all that was known of the file's records goes.
int write_whole_pointer_file(Program& app);
// Reads them when a file is opened ("read" with the entry file's name); all that was known of
// the file before is forgotten.
int read_pointer_file(Program& app);
// The image is no longer known: the next save writes the file whole.
void forget_pointer_image(VideoFile& file);
// Whether the pointer file is known to be whole on the disk, as it was read or last written;
// false for one read short, whose missing words were taken as 0.
bool pointer_file_known_whole(const VideoFile& file);

}  // namespace store
