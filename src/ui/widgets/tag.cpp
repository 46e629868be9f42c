#include "ui/widgets/tag.h"

namespace cr {

DESCRIBE(Tag) {}

}  // namespace cr
