// A .NET peer for the save file: the same SaveData class, serialized by the
// runtime's own BinaryFormatter. Compiled to an assembly named Zoomtown, the
// library the game's files name, so each side reads the other's files as is.
//   write <defaults|full|full-exact|negative|long-language> <file>
//   roundtrip <in> <out>   read a SaveData and write it again
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable]
public class SaveData {
  public long gold = 0;
  public string activeLanguage = "eng";
  public bool audioEnabled = true;
  public bool firstOpen = true;
  public bool haptics = true;
  public int activeLevel = 0;
  public int previousLevelPlayed = -1;
  public int didEnjoy = -1;
  public int gamesSinceEnjoyed = 5;
  public List<int> carsOwned = new List<int> { 0, 1, 2, 3, 4 };
  public int tollsOnboarding = 0;
  public bool hasShownTolls = false;
  public int passedReward = 0;
  public List<int> levelHighScores = new List<int>();
  public List<int> exclusiveHighScores = new List<int>();
  public int lives = 1;
  public int gdprPassed = 0;
  public int hasAcceptedGDPR = 0;
  public int personalisedAds = 0;
  public int analyticsOn = 0;
}

static class SavePeer {
  // Lists grown by Add, as a game fills them: capacity above the count.
  static SaveData Full() {
    var record = new SaveData {
      gold = 5000000000L, activeLanguage = "deu", audioEnabled = false, firstOpen = false, haptics = false,
      activeLevel = 57, previousLevelPlayed = 56, didEnjoy = 1, gamesSinceEnjoyed = 12,
      tollsOnboarding = 2, hasShownTolls = true, passedReward = 3,
      lives = 4, gdprPassed = 1, hasAcceptedGDPR = 1, personalisedAds = 0, analyticsOn = 1,
    };
    record.carsOwned.AddRange(new[] { 7, 12, 113 });
    for (int i = 0; i < 40; ++i) {
      record.levelHighScores.Add(i % 5 == 0 ? -1 : i * 37);
      record.exclusiveHighScores.Add(i * 113 - 2000);
    }
    return record;
  }

  // The same values in lists built from arrays: capacity equal to the count, version 0.
  static SaveData FullExact() {
    var record = Full();
    record.carsOwned = new List<int>(record.carsOwned.ToArray());
    record.levelHighScores = new List<int>(record.levelHighScores.ToArray());
    record.exclusiveHighScores = new List<int>(record.exclusiveHighScores.ToArray());
    return record;
  }

  static SaveData Make(string kind) {
    switch (kind) {
      case "defaults": return new SaveData();
      case "full": return Full();
      case "full-exact": return FullExact();
      case "negative": return new SaveData { gold = -5000000000L, activeLanguage = "\u65E5\u672C\u8A9E" };
      case "long-language": return new SaveData { activeLanguage = "zh-Hant-" + new string('\u00E4', 100) };
    }
    throw new ArgumentException("unknown record " + kind);
  }

  static void Write(SaveData record, string path) {
    using (var file = File.Create(path)) new BinaryFormatter().Serialize(file, record);
  }

  static int Main(string[] args) {
    if (args.Length == 3 && args[0] == "write") {
      Write(Make(args[1]), args[2]);
      return 0;
    }
    if (args.Length == 3 && args[0] == "roundtrip") {
      object read;
      using (var file = File.OpenRead(args[1])) read = new BinaryFormatter().Deserialize(file);
      var record = read as SaveData;
      if (record == null) {
        Console.Error.WriteLine("not a SaveData: " + read.GetType());
        return 2;
      }
      Write(record, args[2]);
      return 0;
    }
    Console.Error.WriteLine("usage: write <record> <file> | roundtrip <in> <out>");
    return 1;
  }
}
