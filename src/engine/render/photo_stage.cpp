#include "engine/render/photo_stage.h"

namespace cr {

DESCRIBE(PhotoStage) {}

}  // namespace cr
