#include "maint/reload_tables.h"

#include "search/program.h"
#include "store/free_entries.h"
#include "store/pointer_file.h"
#include "store/selected_file.h"

namespace maint {

void reload_tables(search::Program& app) {
  if (!app.file.selected()) return;
  // Without the disk's tables nothing more can safely be done with the file.
  if (store::read_pointer_file(app) != 0 || store::read_free_list(app) != 0)
    store::give_up_file(app);
}

}  // namespace maint
