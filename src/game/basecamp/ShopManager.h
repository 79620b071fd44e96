#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace KQ {

class SoundManager;
struct ShopPack;

/// The tile of one pack.
class PackSlot : public engine::Component {
public:
    engine::Ref<engine::Label> _titleTf, _amountTf, _detailTf, _buyButtonTf, _gainfreeHolderTf;
    engine::Ref<engine::Button> _buyButton;
    engine::Ref<engine::Image> _image, _imageBg;
    engine::Ref<engine::Object> _gainfreeHolder;

    void Init(const ShopPack& pack);
    const std::string& GetCategory() const { return _category; }
    static void BuyPack_resource(const std::string& idRef);

private:
    std::string _category;
};

/// Sells packs of resources for other resources, a category at a time.
class ShopManager : public engine::Component {
public:
    engine::Ref<SoundManager> _soundManager;
    engine::Ref<engine::Object> _shopPanel;
    engine::Ref<engine::Object> _packsHolder;                           ///< the content of a scroll view
    engine::Ref<engine::Object> _emptyNotice;                           ///< stands in for a category that has no packs
    std::map<std::string, engine::Ref<engine::Object>> _categoryMarks;  ///< on the categories' buttons

    /// On the category `from`; if that is empty, on the last one shown.
    void OpenShopPanel(const std::string& from);
    void DisplayCategory(const std::string& category);
    void CloseShop();

private:
    void Init();

    bool _initialized = false;
    std::string _currentShopCategory = "gem";
    std::vector<engine::Ref<PackSlot>> _packSlotList;
};

}  // namespace KQ
