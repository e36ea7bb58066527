/*
 * Keeps shared cells in a map by key; SetData writes through GetData, so it never creates a cell.
 */
#include "framework/state/binding/data_context.h"

namespace Orvane {

void DataContext<>::AddData(std::string_view type, std::shared_ptr<IDataProvider<>> dataProvider) {
  // Whoever still holds a replaced cell keeps it alive, but SetData no longer reaches it.
  data_.insert_or_assign(std::string(type), std::move(dataProvider));
}

std::shared_ptr<IDataProvider<>> DataContext<>::GetData(std::string_view type) const {
  const auto found = data_.find(type);
  return found == data_.end() ? nullptr : found->second;
}

void DataContext<>::SetData(std::string_view type, std::any value) {
  if (const auto cell = GetData(type)) cell->SetValue(std::move(value));
}

}  // namespace Orvane
