import { drawFromSketch } from '../sketch.js';

// One island, so that a newcomer never needs a ship. The gold nation has its back to the sea and mild
// neighbours, and the only warlike nation starts at the far end.
export default drawFromSketch({
  width: 22,
  height: 20,
  nations: [
    { color: '#e8bd55', flag: 0, aims: ['AimEconomyPower'], land: [[2.3, '4.5,13 5,9 5.5,6']] },
    { color: '#7fc47a', flag: 3, aims: ['AimNeutralState', 'AimLowTechState'], land: [[1.7, '8.5,14 12,15.5']] },
    { color: '#b08fdc', flag: 6, aims: ['AimNeutralState', 'AimEconomyPower'], land: [[1.7, '9.5,5 13,4']] },
    { color: '#e6dcc3', flag: 9, aims: ['AimAlliedState', 'AimLowTechState'], land: [[1.8, '10,9.5 13,10']] },
    {
      color: '#dd6b62',
      flag: 12,
      aims: ['AimWorldDomination', 'AimMilitaryPower'],
      land: [[1.8, '16,14 17,10 16.5,7']],
    },
  ],
  ranges: ['4,14 3.5,11', '5,5 6,6', '11,16 12.5,15', '11,9 12.5,9', '9.5,4 11,4', '17,13 17.5,11'],
  deserts: [[1.3, '14,4 16.5,7'], [0.9, '3.5,7']],
});
