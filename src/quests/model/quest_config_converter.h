#pragma once

#include <string>

#include "app/sheets/table_record_converter.h"
#include "quests/model/quest_fwd.h"

namespace cr {

// A quest definition from the cell "QuestId", in whichever collection has it; none when no collection does. Sheets
// that name quests load after the quest sheet.
class QuestConfigConverter : public TableRecordConverter<const QuestConfig<void, void>*> {
    REFLECTED(QuestConfigConverter, TableRecordConverter<const QuestConfig<void, void>*>)

public:
    const QuestConfig<void, void>* ConvertGeneric() override;

private:
    std::string _questId;
};

}  // namespace cr
