#pragma once
// What the configuration tells the CSV reader of the lists the client
// downloads and unpacks.
namespace vavuzav::config::core {

struct CsvReaderOptions {
  // Every row must have as many fields as the first.
  bool validateRowWidths = true;
  bool operator==(const CsvReaderOptions&) const = default;
};

}  // namespace vavuzav::config::core
