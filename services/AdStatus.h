#pragma once
// The state of one advert slot of the first network: None -> Loading -> Loaded -> Showing -> None.
namespace tilefall {

enum class AdStatus { None = 0, Loading = 1, Loaded = 2, Showing = 3 };

}  // namespace tilefall
