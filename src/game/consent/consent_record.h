#pragma once
// The consent choices between the pages and the save record: what an
// accepting page writes, and what pages opened again show of an earlier
// acceptance.
struct SaveData;
class PersistentData;

// Accepted, with the pages' analytics and ads choices; the advertising SDK is
// told the ads choice. The file is written by whoever saves next.
void StoreConsentChoices(const PersistentData& data, SaveData& record);
// A player who accepted before sees the stored choices, agreed; one who did
// not keeps the pages' first values.
void ShowStoredChoices(const SaveData& record, PersistentData& data);
