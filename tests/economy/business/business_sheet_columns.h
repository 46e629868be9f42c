#pragma once

#include <string>

namespace cr {

// The head row of a businesses sheet: the columns that the business parts read, their levels and parameters.
inline const std::string BusinessSheetColumns =
    "ID,Name,Postfix,LocalizeName,LocalizeFunction,IncomeWorkersName,OutputResourcesType,Level,PriceType,PriceValue,"
    "UpgradeTime,SkipFromCurrencyType,SkipFromCurrencyValue,ConditionsBusiness,ConditionsLevel,ParameterName,"
    "ParameterType,ParameterLocalizeNameKey,ParameterLocalizeDescriptionKey,ParameterValueProgressionType,"
    "ParameterValueProgressionBaseValue,ParameterValueProgressionDelta,ParameterLevelBorders,"
    "ParameterPriceCurrencyType,ParameterPriceProgressionType,ParameterPriceProgressionBaseValue,"
    "ParameterPriceProgressionDelta,RequireCurrencyType,RequireProgressionType,RequireProgressionBaseValue,"
    "RequireProgressionDelta,InteractablesType,InteractablesCount\n";

}  // namespace cr
