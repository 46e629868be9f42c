#pragma once

namespace cr {

// A definition and a running quest of any kind are QuestConfig<> and Quest<>; the kinds fill in the arguments.
template <class TQuest = void, class TData = void>
class QuestConfig;
template <class TConfig = void, class TData = void>
class Quest;

}  // namespace cr
