// What .NET's own reader makes of save streams: Mono's BinaryFormatter, from Debian's mono-mcs
// and mono-runtime packages. The save reader's tables of streams .NET reads and refuses
// (tests/unit/progression/Nrbf*Test.cpp) were checked with it. Not part of the build or the tests.
//
//   mcs -out:/tmp/probe.exe tools/dotnet-reader-check/Probe.cs
//   mono /tmp/probe.exe CLASS=FILE ...       e.g. Player=player.sav Options=options.sav
//   mono /tmp/probe.exe --write FOLDER       the player and options files as .NET writes them
//
// CLASS names the class the file should hold (the keys of Hints below); each file prints ACCEPT
// with the values read and how many bytes were used, or REJECT with .NET's reason.
using System;
using System.Collections.Generic;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;

[Serializable] public class SLM_Player { [Serializable] public class PlayerData { public int[] stats; } }
[Serializable] public class SLM_Records { [Serializable] public class RecordsData { public int[] stats; } }
[Serializable] public class SLM_Options { [Serializable] public class OptionsData { public bool[] stats; } }
[Serializable] public class SLM_Achievements { [Serializable] public class AchievementsData {
  public bool[] statsHeight; public bool[] statsAlive; public bool[] statsDestroy;
  public bool[] statsDmgReceive; public bool[] statsDmgRepair; public bool[] statsCollectedBonnuses; } }
namespace IntData { [Serializable] public class Data { public int[] stats; } }
namespace BoolData { [Serializable] public class Data { public bool[] stats; } }
namespace TwoData { [Serializable] public class Data { public int[] stats; public int[] more; } }
namespace Mixed { [Serializable] public class Data { public int[] ints; public bool[] flags; } }
namespace NullFlags { [Serializable] public class Flags { public bool[] a; public bool[] b; public int[] c; public bool[] d; public int[] e; } }
namespace SharedData { [Serializable] public class Shared { public int[] a; public int[] b; } }
namespace Version { [Serializable] public class Version { public int[] number; public int[] values; } }

class HintBinder : SerializationBinder {
  public Type Want;
  public override Type BindToType(string assemblyName, string typeName) {
    string name = Want.FullName;
    if (Want.Namespace != null) name = name.Substring(Want.Namespace.Length + 1);
    if (typeName == name) return Want;
    throw new SerializationException("no type " + typeName + " in " + assemblyName);
  }
}

static class Probe {
  static readonly Dictionary<string, Type> Hints = new Dictionary<string, Type> {
    {"Player", typeof(SLM_Player.PlayerData)}, {"Records", typeof(SLM_Records.RecordsData)},
    {"Options", typeof(SLM_Options.OptionsData)}, {"Achievements", typeof(SLM_Achievements.AchievementsData)},
    {"DataInt", typeof(IntData.Data)}, {"DataBool", typeof(BoolData.Data)}, {"DataTwo", typeof(TwoData.Data)},
    {"Mixed", typeof(Mixed.Data)}, {"Flags", typeof(NullFlags.Flags)}, {"Shared", typeof(SharedData.Shared)},
    {"Version", typeof(Version.Version)},
  };

  static string Show(object o) {
    var parts = new List<string>();
    foreach (FieldInfo f in o.GetType().GetFields()) {
      object v = f.GetValue(o);
      if (v == null) { parts.Add(f.Name + "=null"); continue; }
      var items = new List<string>();
      foreach (object e in (Array)v) {
        if (e is bool) items.Add((bool)e ? "1" : "0");
        else items.Add(e.ToString());
      }
      parts.Add(f.Name + "=[" + string.Join(",", items) + "]");
    }
    return string.Join(" ", parts);
  }

  static int Main(string[] args) {
    if (args.Length > 0 && args[0] == "--write") return Write(args[1]);
    foreach (string arg in args) {
      int eq = arg.IndexOf('=');
      string hint = arg.Substring(0, eq), file = arg.Substring(eq + 1);
      var formatter = new BinaryFormatter();
      formatter.Binder = new HintBinder { Want = Hints[hint] };
      try {
        byte[] bytes = File.ReadAllBytes(file);
        using (var stream = new MemoryStream(bytes)) {
          object root = formatter.Deserialize(stream);
          if (root.GetType() != Hints[hint]) { Console.WriteLine("REJECT " + Path.GetFileName(file) + " root is " + root.GetType()); continue; }
          Console.WriteLine("ACCEPT " + Path.GetFileName(file) + " " + Show(root) + " used=" + stream.Position + "/" + bytes.Length);
        }
      } catch (Exception e) {
        string msg = e.Message.Replace("\n", " ");
        if (msg.Length > 90) msg = msg.Substring(0, 90);
        Console.WriteLine("REJECT " + Path.GetFileName(file) + " " + e.GetType().Name + ": " + msg);
      }
    }
    return 0;
  }

  // Writes the four save records as .NET writes them, for comparing with our writer.
  static int Write(string folder) {
    var f = new BinaryFormatter();
    Action<string, object> save = (name, o) => { using (var s = File.Create(Path.Combine(folder, name))) f.Serialize(s, o); };
    save("player.sav", new SLM_Player.PlayerData { stats = new[] {4321, 20, 3, 1, 7, 12, 5, 9, 10, 2, 6} });
    save("options.sav", new SLM_Options.OptionsData { stats = new[] {true, false, true, false} });
    return 0;
  }
}
