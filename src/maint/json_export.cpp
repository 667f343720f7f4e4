/*
 * Builds a JSON array as text in an ExportBuffer's string while for_each_exported_entry hands over
 * one entry at a time. Each column's value passes through append_json_value, which chooses the
 * JSON form by kind and leaves the quoting of text to append_json_string.
 */
#include "maint/json_export.h"

#include <cstdio>

#include "maint/export_buffer.h"
#include "maint/exported_entries.h"

namespace maint {
namespace {

void append_json_string(std::string& out, std::string_view s) {
  out += '"';
  for (char ch : s) {
    // Unsigned, so that a byte of 0x80 or more is not negative where char is signed, which would
    // send it into the c < 0x20 case.
    const unsigned char c = static_cast<unsigned char>(ch);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += ch;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
      out += escaped;
    } else {
      out += ch;
    }
  }
  out += '"';
}

void append_json_value(std::string& out, const ColumnValue& v) {
  switch (v.kind) {
    case ColumnValue::Kind::kNumber:
    case ColumnValue::Kind::kBoolean:
      out += v.text;
      return;
    case ColumnValue::Kind::kNothing:
      out += "null";
      return;
    case ColumnValue::Kind::kText:
      append_json_string(out, v.text);
      return;
  }
}

}  // namespace

bool export_json(const app::Tables& tables, const store::VideoFileBytes& files, std::ostream& out,
                 std::ostream& err, const std::vector<int>* only) {
  ExportBuffer buffer(out);
  std::string& text = buffer.text();
  text += '[';
  bool first = true;
  const bool clean = for_each_exported_entry(
      tables, files, err,
      [&](const ExportedEntry& entry) {
        text += first ? "\n  {" : ",\n  {";
        first = false;
        for (int c = 0; c < kColumnCount; ++c) {
          if (c) text += ", ";
          append_json_string(text, kColumns[c].name);
          text += ": ";
          append_json_value(text, entry[c]);
        }
        text += '}';
        buffer.maybe_flush();
      },
      only);
  // With no entry written, first is still true and the output is "[]"; the array is closed even
  // when clean is false.
  text += first ? "]\n" : "\n]\n";
  return clean;
}

}  // namespace maint
