/*
 * Shows a car's name and a list of effect rows, and redraws the rows when the car's level or grade
 * changes. Setup swaps the car and its subscriptions, and UpdateEffects walks the grades from the
 * car's own upwards and fills rows taken from a pool. The pool grows as needed, and rows left over
 * are hidden, not destroyed.
 */
#include "windows/garage/transport_item_info_view.h"

#include "app/configs/config_parts.h"
#include "app/configs/i_config_provider.h"
#include "app/lifecycle/i_object_creator.h"
#include "engine/canvas/graphics/image.h"
#include "engine/canvas/graphics/label.h"
#include "engine/canvas/graphics/sprite.h"
#include "engine/core/format.h"
#include "meta/cars/transport_item.h"
#include "meta/grades/grade_type_config.h"
#include "ui/widgets/ui_helper.h"

namespace cr {

DESCRIBE(TransportEffectInfoView) {
    FIELD(dotByGrade);
    FIELD(lockByGrade);
    FIELD(textUnlockedColor);
    FIELD(textLockedColor);
    FIELD(dotImage);
    FIELD(lockImage);
    FIELD(descriptionLabel);
    FIELD(iconImage);
}

// Dot and lock exclude each other. A grade with no entry in a map gives a null sprite, not an
// error.
void TransportEffectInfoView::Setup(const GradeTypeConfig* grade, bool isLocked, const std::string& text,
                                    const Sprite* icon) {
    const auto sprite = [grade](const std::map<const GradeTypeConfig*, const Sprite*>& byGrade) {
        const auto found = byGrade.find(grade);
        return found != byGrade.end() ? found->second : nullptr;
    };
    dotImage->GetObject().SetActive(!isLocked);
    dotImage->SetSprite(sprite(dotByGrade));
    lockImage->GetObject().SetActive(isLocked);
    lockImage->SetSprite(sprite(lockByGrade));
    descriptionLabel->SetText(text);
    descriptionLabel->SetColor(isLocked ? textLockedColor : textUnlockedColor);
    iconImage->GetObject().SetActive(icon != nullptr);
    iconImage->SetSprite(icon);
}

DESCRIBE(TransportItemInfoView) {
    FIELD(nameLabel);
    FIELD(effectPrefab);
    FIELD(effectParent);
    FIELD(capacityString);
    FIELD(emptyString);
    // Setup tests this handle before use; the name label and the row prefab are used unchecked.
    FIELD(emptyHint).Optional();
    FIELD(capacityIcon);
}

void TransportItemInfoView::Setup(std::shared_ptr<TransportItem> item) {
    // Ends the old car's subscriptions first, or its changes would go on redrawing this view.
    _disposable.Dispose();
    _item = std::move(item);
    if (emptyHint) {
        emptyHint->SetActive(!_item);
    }
    // Returns before subscribing, because UpdateEffects reads _item without a check and must not
    // run with no car.
    if (!_item) {
        nameLabel->SetText(emptyString.ToString());
        for (const auto& row : _effects) {
            row->GetObject().SetActive(false);
        }
        return;
    }
    nameLabel->SetText(_item->Config()->Parts.Get<parts::Name>().ToString());
    _item->LevelChangedAction.AddListener(this, [this](int) { UpdateEffects(); }).AddTo(_disposable);
    _item->GradeChangedAction.AddListener(this, [this](int) { UpdateEffects(); }).AddTo(_disposable);
    UpdateEffects();
}

// Adds one row at most per call, so indexes have to rise from 0 without gaps, as rows++ in
// UpdateEffects does.
TransportEffectInfoView& TransportItemInfoView::Row(size_t index) {
    if (index >= _effects.size()) {
        _effects.emplace_back(&_objectCreator->Instantiate(*effectPrefab, effectParent.Get()));
    }
    TransportEffectInfoView& row = *_effects[index];
    row.GetObject().SetActive(true);
    return row;
}

void TransportItemInfoView::UpdateEffects() {
    _effectTypes.clear();
    const auto& grades = _configProvider->Get<TransportOrderGradesTypeConfig>();
    const int grade = _item->Grade();
    const TransportItemConfig& config = *_item->Config();
    size_t rows = 0;
    Row(rows++).Setup(grades.TryGet(grade), false, Format("{0}: {1}", capacityString.ToString(), config.Capacity),
                      capacityIcon);
    // Starts at the car's grade, so its own effects come first and unlocked. For a grade 1 car, a
    // kind found at grades 1 and 2 is listed once, unlocked; one found at 2 and 3 is listed once,
    // locked, with the sprite of grade 2.
    for (int i = grade; i < static_cast<int>(config.EffectsByGrade.size()); ++i) {
        if (!config.EffectsByGrade[i]) {
            continue;
        }
        for (const auto& effect : config.EffectsByGrade[i]->Extensions) {
            if (!effect) {
                continue;
            }
            const IExtension& kind = *effect;
            if (!_effectTypes.insert(typeid(kind)).second) {
                continue;
            }
            std::string text;
            const Sprite* icon = nullptr;
            effect->GetInfo(_item.get(), true, text, icon);
            // An effect that has no line of its own is not shown.
            if (text.empty()) {
                continue;
            }
            Row(rows++).Setup(grades.TryGet(i), i != grade, text, icon);
        }
    }
    for (size_t i = rows; i < _effects.size(); ++i) {
        _effects[i]->GetObject().SetActive(false);
    }
    // Comes last, once the rows have their texts and the spare ones are off.
    UIHelper::FixLayoutGroups(GetObject());
}

}  // namespace cr
