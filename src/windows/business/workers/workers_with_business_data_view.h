#pragma once

#include <string>

#include "windows/business/workers/workers_view.h"

namespace cr {

class Image;
class Label;

// A row of the workers window: the workers panel of a business with its picture, name, what its workers make and
// how many of its places are filled.
class WorkersWithBusinessDataView : public WorkersView {
    REFLECTED(WorkersWithBusinessDataView, WorkersView)

public:
    void Initialize(cr::Business& business, IGroupedDisposable& group, HeroPanel* heroPanel = nullptr) override;
    void UpdateSlots() override;

private:
    void ShowProduct();

    Handle<Image> _businessImage;
    Handle<Image> _businessResourceImage;
    Handle<Label> _businessNameLable;
    Handle<Label> _workerTypeLable;
    Handle<Label> _workersCountLable;
    // Filled with the workers and the places.
    std::string _workersCountMask = "{0}/{1}";
};

}  // namespace cr
